<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>puste pole</source>
        <translation>case vide</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>bille rouge</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>bille verte</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>bille bleue</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>bille jaune</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>bille violette</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>bille turquoise</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>bille blanche</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>bille noire</translation>
    </message>
    <message>
        <source>Plansza %1 × %2</source>
        <translation>Plateau %1 × %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2, %3</source>
        <translation>ligne %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>, zaznaczona</source>
        <translation>, choisie</translation>
    </message>
</context>
<context>
    <name>BonusHelp</name>
    <message>
        <source>W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.</source>
        <translation>À l’entraînement, il n’y a pas de tirage : un clic prend seulement 3 points de bombe. Une ligne qui donnerait ce bonus ajoute un point de bombe.</translation>
    </message>
    <message>
        <source>Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty ponownie dodaje &quot;?&quot; i punkt bomby.</source>
        <translation>Cliquez pour tirer au sort (3 points de bombe, si vous les avez) : bonne ou mauvaise chance. Vous le gagnez avec 6 billes en un coup, ou 15 à 18 ; gagné de nouveau, il ajoute un « ? » et un point de bombe.</translation>
    </message>
    <message>
        <source>Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy linia da Ci bonus losowy, który już masz; Super Bonus daje 9.</source>
        <translation>Cliquez pour armer la bombe (1 point), puis sur une case du plateau pour tirer ; un second clic sur la bombe ouvre la boutique des bonus. Vous gagnez des points de bombe quand une ligne vous donne un bonus Hasard que vous avez déjà ; le Super Bonus en donne 9.</translation>
    </message>
    <message>
        <source>Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 kulek w jednym ruchu albo za 15 do 18.</source>
        <translation>Cliquez, et les billes de l’aperçu sont tirées de nouveau. Vous le gagnez avec 7 billes en un coup, ou 15 à 18.</translation>
    </message>
    <message>
        <source>Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go za 8 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Cliquez, et aucune nouvelle bille ne tombe après vos deux prochains coups. Vous le gagnez avec 8 billes en un coup, ou 16 à 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Cliquez pour annuler le dernier coup. Vous le gagnez avec 9 billes en un coup, ou 16 à 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Cliquez pour retirer du plateau toutes les billes de la couleur affichée à côté. Vous le gagnez avec 10 billes en un coup, ou 16 à 18.</translation>
    </message>
    <message>
        <source>Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 lub 18.</source>
        <translation>Cliquez, puis sur une bille du plateau pour l’effacer ; le nombre à côté dit combien de fois encore. Vous gagnez trois effacements avec 11 billes en un coup, ou 17 ou 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.</source>
        <translation>Agit tout seul dès que vous le gagnez : pendant 3:00, les points comptent triple ; le temps restant s’affiche à côté. Vous le gagnez avec 12 billes en un coup, ou 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.</source>
        <translation>Agit tout seul dès que vous le gagnez : pendant 0:30, les lignes de 4 billes disparaissent déjà ; le temps restant s’affiche à côté. Vous le gagnez avec exactement 13 billes en un coup.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.</source>
        <translation>Agit tout seul dès que vous le gagnez : pendant 3:00 tombent des billes noires, qui vont avec toutes les couleurs. Vous le gagnez avec 14 à 18 billes en un coup.</translation>
    </message>
    <message>
        <source>Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej kulek w jednym ruchu.</source>
        <translation>Cliquez pour recevoir tous les bonus à la fois. Vous le gagnez avec 19 billes ou plus en un coup.</translation>
    </message>
</context>
<context>
    <name>BonusShop</name>
    <message>
        <source>Inne Kolory</source>
        <translation>Autres couleurs</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Deux coups</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Noire</translation>
    </message>
    <message>
        <source>Sklep otwarty: kliknij zapalony bonus, aby go kupić, albo pole na planszy, aby strzelić. Kolejne kliknięcie bomby losuje kolor od nowa.</source>
        <translation>Boutique ouverte : cliquez sur un bonus allumé pour l’acheter, ou sur une case du plateau pour tirer. Un nouveau clic sur la bombe retire la couleur au sort.</translation>
    </message>
    <message>
        <source>Bomba uzbrojona: kliknij pole na planszy, aby strzelić, albo bombę jeszcze raz, aby otworzyć sklep bonusów.</source>
        <translation>Bombe armée : cliquez sur une case du plateau pour tirer, ou encore une fois sur la bombe pour ouvrir la boutique des bonus.</translation>
    </message>
    <message>
        <source>Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Tant que la bombe est armée, on ne peut pas tirer au sort.</translation>
    </message>
    <message>
        <source>Sklep: ten bonus już masz, więc go nie kupisz.</source>
        <translation>Boutique : vous avez déjà ce bonus, vous ne pouvez donc pas l’acheter.</translation>
    </message>
    <message numerus="yes">
        <source>Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).</source>
        <translation>
            <numerusform>Boutique : cliquez pour acheter %1 pour %n point de bombe (vous en avez %2).</numerusform>
            <numerusform>Boutique : cliquez pour acheter %1 pour %n points de bombe (vous en avez %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sklep: %1 kosztuje %n pkt bomby, a masz %2.</source>
        <translation>
            <numerusform>Boutique : %1 coûte %n point de bombe, et vous en avez %2.</numerusform>
            <numerusform>Boutique : %1 coûte %n points de bombe, et vous en avez %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zakończyć tę grę i zacząć nową?</source>
        <translation>Terminer cette partie et en commencer une nouvelle ?</translation>
    </message>
    <message>
        <source>Punkty i bonusy tej gry przepadną.</source>
        <translation>Les points et les bonus de cette partie seront perdus.</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Graj dalej</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Black End</source>
        <translation>Black End</translation>
    </message>
    <message>
        <source>END ALL BONUS</source>
        <translation>END ALL BONUS</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Autres couleurs</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Deux coups</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Skasuj x0</source>
        <translation>Effacer x0</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Noire</translation>
    </message>
    <message>
        <source>Super Bonus !!!</source>
        <translation>Super Bonus !!!</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>RESTART</translation>
    </message>
    <message>
        <source>Jeszcze jedno losowanie, z najlepszymi szansami</source>
        <translation>Encore un tirage, avec les meilleures chances</translation>
    </message>
    <message>
        <source>Bonus: zmień nadchodzące kolory</source>
        <translation>Bonus : changer les couleurs à venir</translation>
    </message>
    <message>
        <source>Bonus: dwa ruchy bez nowych kulek</source>
        <translation>Bonus : deux coups sans nouvelles billes</translation>
    </message>
    <message>
        <source>Bonus: cofnij ostatni ruch</source>
        <translation>Bonus : annuler le dernier coup</translation>
    </message>
    <message>
        <source>Bonus: usuń kulki jednego koloru</source>
        <translation>Bonus : retirer les billes d’une couleur</translation>
    </message>
    <message>
        <source>Trzy kasowania dowolnej kulki</source>
        <translation>Trois effacements d’une bille au choix</translation>
    </message>
    <message>
        <source>Punkty razy 3 przez 3:00</source>
        <translation>Points fois 3 pendant 3:00</translation>
    </message>
    <message>
        <source>4 kulki wystarczą przez 0:30</source>
        <translation>4 billes suffisent pendant 0:30</translation>
    </message>
    <message>
        <source>Czarne kulki jeszcze przez 3:00</source>
        <translation>Billes noires encore pendant 3:00</translation>
    </message>
    <message>
        <source>Wszystkie bonusy przepadły</source>
        <translation>Tous les bonus sont perdus</translation>
    </message>
    <message>
        <source>Trzy nowe kulki na planszy</source>
        <translation>Trois nouvelles billes sur le plateau</translation>
    </message>
    <message>
        <source>Koniec gry za 3:00</source>
        <translation>La partie se termine dans 3:00</translation>
    </message>
    <message>
        <source>Wynik podwojony</source>
        <translation>Score doublé</translation>
    </message>
    <message>
        <source>Wynik o połowę mniejszy</source>
        <translation>Score divisé par deux</translation>
    </message>
    <message>
        <source>Wynik wyzerowany</source>
        <translation>Score remis à zéro</translation>
    </message>
    <message>
        <source>Punkty dla Ciebie</source>
        <translation>Des points pour vous</translation>
    </message>
    <message>
        <source>Punkty stracone</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Lista Online niedostępna</source>
        <translation>Liste Online indisponible</translation>
    </message>
    <message>
        <source>Koniec czasu!</source>
        <translation>Temps écoulé !</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Nowy rekord!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>%1. miejsce w tabeli</source>
        <translation>%1e place du tableau</translation>
    </message>
</context>
<context>
    <name>KeyHelpPanel</name>
    <message>
        <source>Klawisze</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, F11 – pełny ekran, F – FPS</source>
        <translation>Touches : flèches – cadre sur le plateau, Espace/Entrée – clic, Échap – masquer le cadre, Ctrl+N – nouvelle partie, Ctrl+Q – quitter, F11 – plein écran, F – FPS</translation>
    </message>
    <message>
        <source>, F1 lub przycisk ? – zasady gry</source>
        <translation>, F1 ou le bouton ? – règles du jeu</translation>
    </message>
    <message>
        <source>ramka na planszy</source>
        <translation>cadre sur le plateau</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>kliknięcie</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>ukryj ramkę</source>
        <translation>masquer le cadre</translation>
    </message>
    <message>
        <source>zasady gry</source>
        <translation>règles du jeu</translation>
    </message>
    <message>
        <source>nowa gra</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>plein écran</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Gratulacje!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Joueurs en ligne : </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Échec de l’envoi des scores – veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Scores envoyés – voulez-vous voir le Top List ?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>Pour envoyer vos scores, vous devez être à la première place de votre propre jeu</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>Appuyez sur &gt;OK&lt; si vous voulez effacer tous les scores du jeu !!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Appuyez sur &gt;OK&lt; si vous voulez effacer les scores du jeu avec ce nombre de couleurs de billes : </translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Zdjęcia PNG i JPEG</source>
        <translation>Images PNG et JPEG</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>Nie udało się zapisać ustawień gry w pliku:
%1

Gra działa dalej, ale zmiany nie zostaną zapamiętane.</source>
        <translation>Les réglages du jeu n’ont pas pu être enregistrés dans le fichier :
%1

Le jeu continue, mais les modifications ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zdjęcia gracza:
%1

Gra działa dalej, ale zdjęcia nie zostaną zapamiętane.</source>
        <translation>La photo du joueur n’a pas pu être enregistrée :
%1

Le jeu continue, mais les photos ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia:
%1

Gra pokazuje domyślny portret; plik zostaje bez zmian.</source>
        <translation>Impossible de lire la photo :
%1

Le jeu affiche le portrait par défaut ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć folderu danych gry:
%1

Gra działa dalej, ale zdjęcia graczy nie zostaną zapamiętane.</source>
        <translation>Le dossier de données du jeu n’a pas pu être créé :
%1

Le jeu continue, mais les photos des joueurs ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać gry w pliku:
%1

Jeśli gra zamknie się teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik (na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.</source>
        <translation>Impossible d’enregistrer le jeu dans le fichier :
%1

Si le jeu se ferme maintenant, la partie en cours et les réglages modifiés seront perdus. Libérez le fichier (par exemple en libérant de l’espace disque ou en rétablissant le droit d’écriture) et réessayez, ou revenez au jeu : il reste en mémoire.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Revenir au jeu</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Poprzednie uruchomienie gry nie doszło do końca.

Gra ma teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy zechcesz.</source>
        <translation>Le dernier lancement du jeu n’est pas allé jusqu’au bout.

Le jeu a maintenant son apparence et ses billes intégrées. Votre choix de skin et de billes reste enregistré : choisissez-les de nouveau dans les réglages quand vous voulez.</translation>
    </message>
    <message>
        <source>Obejrzyj tę grę w przeglądarce</source>
        <translation>Regarder cette partie dans le navigateur</translation>
    </message>
    <message>
        <source>Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez serwer wyników.</source>
        <translation>Ouvre dans votre navigateur le replay de ce résultat, tel que le serveur des scores l’a vérifié.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Gość</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Gracz%1</source>
        <translation>Joueur%1</translation>
    </message>
</context>
<context>
    <name>SingleGame</name>
    <message>
        <source>Nie udało się założyć blokady gier zapisanych w folderze:
%1
(%2)

Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.</source>
        <translation>Impossible de verrouiller les parties enregistrées dans le dossier :
%1
(%2)

Le jeu fonctionne, mais un second lancement du jeu ne sera pas remarqué.</translation>
    </message>
    <message>
        <source>Gry zapisane w folderze:
%1
są zajęte przez grę, która nie odpowiada na tym komputerze (może działa na innym komputerze).

Gra działa mimo to; gra zamknięta jako ostatnia zapisze swoją rozgrywkę.</source>
        <translation>Les parties enregistrées dans le dossier :
%1
sont prises par un jeu qui ne répond pas sur cet ordinateur (il tourne peut-être sur un autre ordinateur).

Le jeu fonctionne quand même ; le jeu fermé en dernier garde sa partie.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>On recommence !</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Changer de joueur</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Cachez-vous, le patron arrive !</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Cacher</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Quitter le jeu :-(</translation>
    </message>
    <message>
        <source>Zasady gry (F1)</source>
        <translation>Règles du jeu (F1)</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Modifier les réglages du jeu</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Zmień nadchodzące kolory!</source>
        <translation>Changez les couleurs à venir !</translation>
    </message>
    <message>
        <source>Wykonaj dwa ruchy!</source>
        <translation>Jouez deux coups !</translation>
    </message>
    <message>
        <source>Cofnij ostatni ruch</source>
        <translation>Annulez le dernier coup</translation>
    </message>
    <message>
        <source>Usuń wszystkie kulki <byte value="xd"/>
o podanym kolorze z planszy!</source>
        <translation>Retirez toutes les billes </translation>
    </message>
    <message>
        <source>Skasuj jedną dowolną kulkę</source>
        <translation>Effacez une bille au choix</translation>
    </message>
    <message>
        <source>Wszystkie zdobywane punkty mnożone przez 3!</source>
        <translation>Tous les points gagnés sont multipliés par 3 !</translation>
    </message>
    <message>
        <source>4 kulki wystarczą do zniknięcia</source>
        <translation>4 billes suffisent pour disparaître</translation>
    </message>
    <message>
        <source>Kulka &quot;czarna&quot; zastępuje<byte value="xd"/>
dowolną kulkę</source>
        <translation>La bille « noire » remplace</translation>
    </message>
    <message>
        <source>Punkty: %1</source>
        <translation>Points : %1</translation>
    </message>
    <message>
        <source>Następna kulka %1: %2</source>
        <translation>Bille suivante %1 : %2</translation>
    </message>
    <message>
        <source>Bonus losowy: %1</source>
        <translation>Bonus Hasard : %1</translation>
    </message>
    <message>
        <source>Bomba, punkty bomby: %1</source>
        <translation>Bombe, points de bombe : %1</translation>
    </message>
    <message>
        <source>Kolor do usunięcia: %1</source>
        <translation>Couleur à retirer : %1</translation>
    </message>
    <message>
        <source>Kolor bomby: %1</source>
        <translation>Couleur de la bombe : %1</translation>
    </message>
    <message>
        <source>Wyniki online</source>
        <translation>Scores en ligne</translation>
    </message>
    <message>
        <source>Wyniki wszystkich graczy</source>
        <translation>Scores de tous les joueurs</translation>
    </message>
    <message>
        <source>Wyniki gracza %1</source>
        <translation>Scores de %1</translation>
    </message>
    <message>
        <source>Lista wyników</source>
        <translation>Liste des scores</translation>
    </message>
    <message>
        <source>Koniec gry, wynik: %1.</source>
        <translation>Partie terminée, score : %1.</translation>
    </message>
    <message>
        <source>Nowy najlepszy wynik!</source>
        <translation>Nouveau meilleur score !</translation>
    </message>
    <message>
        <source>Wynik w tabeli.</source>
        <translation>Le score entre dans le tableau.</translation>
    </message>
    <message>
        <source>Punkty: +%1</source>
        <translation>Points : +%1</translation>
    </message>
    <message>
        <source>Bonus losowy:<byte value="xd"/>
? małe szanse na dobry bonus<byte value="xd"/>
?? szanse 50/50<byte value="xd"/>
??? duże szanse na dobry bonus!</source>
        <translation>Bonus Hasard :</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany kolor!</source>
        <translation>Efface la couleur tirée sur les côtés,</translation>
    </message>
    <message>
        <source>Wszystkie bonusy!</source>
        <translation>Tous les bonus !</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Niveau normal (7 couleurs de billes, bonus)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Niveau entraînement (5 couleurs de billes, partie de 10 minutes)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Niveau enfants (3 couleurs de billes, pas de bonus)</translation>
    </message>
    <message>
        <source>Zegar: %1</source>
        <translation>Horloge : %1</translation>
    </message>
    <message>
        <source>Na poziomie dla dzieci nie ma bonusów.

Układaj linie z pięciu kulek tego samego koloru!</source>
        <translation>Le niveau enfants n’a pas de bonus.

Alignez cinq billes de la même couleur !</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – À propos</translation>
    </message>
    <message>
        <source>Strona domowa gry</source>
        <translation>Page d’accueil du jeu</translation>
    </message>
    <message>
        <source>Otwiera stronę gry w przeglądarce</source>
        <translation>Ouvre la page du jeu dans le navigateur</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>Jak wykonać ruch</source>
        <translation>Comment jouer un coup</translation>
    </message>
    <message>
        <source>Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.</source>
        <translation>Pour changer de choix, cliquez sur une autre bille. Un coup qui n’a formé aucune ligne fait venir de nouvelles billes : les trois billes de l’aperçu tombent sur des cases libres au hasard.</translation>
    </message>
    <message>
        <source>Linie i punkty</source>
        <translation>Lignes et points</translation>
    </message>
    <message>
        <source>Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 punkty: pięć kulek daje 10 punktów, sześć – 12.</source>
        <translation>Cinq billes ou plus d’une même couleur en ligne, en colonne ou en diagonale disparaissent du plateau quand la bille déplacée complète la ligne. Chaque bille de la ligne vaut 2 points : cinq billes donnent 10 points, six en donnent 12.</translation>
    </message>
    <message>
        <source>Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył linię, nie sprowadza nowych kulek.</source>
        <translation>Si la bille déplacée complète plusieurs lignes à la fois, les billes de toutes ces lignes comptent, et la bille déplacée elle-même une fois dans chacune. Un coup qui a formé une ligne ne fait pas venir de nouvelles billes.</translation>
    </message>
    <message>
        <source>Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje punktów.</source>
        <translation>Une ligne formée par des billes qui tombent disparaît aussi (et peut donner un bonus), mais elle ne rapporte pas de points.</translation>
    </message>
    <message>
        <source>Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i sama zostaje na planszy, gdy linia znika.</source>
        <translation>La bille noire va avec toutes les couleurs : elle prolonge les lignes de toutes les couleurs et reste elle-même sur le plateau quand la ligne disparaît.</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>L’aperçu</translation>
    </message>
    <message>
        <source>Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.</source>
        <translation>L’aperçu montre les trois billes qui tomberont après votre prochain coup sans ligne. Vous connaissez leurs couleurs à l’avance ; leurs places sur le plateau sont tirées au hasard. Quand il reste moins de trois cases libres, l’aperçu ne montre que les billes qui tiennent encore.</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.</source>
        <translation>Vous gagnez des bonus en retirant beaucoup de billes en un seul coup (les billes de toutes les lignes comptent ensemble). Un bonus gagné allume son bouton dans le panneau des bonus ; cliquez sur le bouton pour l’utiliser. Le niveau enfants n’a pas de bonus.</translation>
    </message>
    <message>
        <source>Ile kulek – jaki bonus:</source>
        <translation>Combien de billes – quel bonus :</translation>
    </message>
    <message>
        <source>5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; 10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.</source>
        <translation>5 – rien ; 6 – Hasard ; 7 – Autres couleurs ; 8 – Deux coups ; 9 – Annuler le coup ; 10 – Retirer ; 11 – Effacer ; 12 – x3 ; 13 – OOOO ; 14 – Noire ; 15 – Hasard, Autres couleurs et Noire ; 16 – plus Deux coups, Annuler le coup et Retirer ; 17 – plus Effacer ; 18 – plus x3 ; 19 et plus – le Super Bonus seul.</translation>
    </message>
    <message>
        <source>Losowy (?)</source>
        <translation>Hasard (?)</translation>
    </message>
    <message>
        <source>losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach kończy grę, jeśli następne losowanie go nie zatrzyma).</source>
        <translation>un tirage. Un clic coûte 3 points de bombe (ou ce qu’il en reste) et tire un résultat : un bon (un bonus, des points, un ??? de plus ou des colonnes ou des rangées vidées) ou un mauvais (des points perdus, la fin de tous les bonus, des billes en plus, un plateau rempli, une nouvelle partie ou une horloge qui termine la partie au bout de 3 minutes si le tirage suivant ne l’arrête pas).</translation>
    </message>
    <message>
        <source>Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i 1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Les chances montent avec le nombre de points d’interrogation : « ? » donne un bon résultat environ une fois sur cinq, « ?? » presque une fois sur deux, « ??? » quatre fois sur cinq. Un bonus Hasard gagné par une ligne alors que vous en avez déjà un ajoute un point d’interrogation (trois au plus) et 1 point de bombe. Tant que la bombe est armée, on ne peut pas tirer au sort.</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Autres couleurs</translation>
    </message>
    <message>
        <source>losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.</source>
        <translation>tire de nouvelles billes pour l’aperçu. Aucune bille ne tombe et le coup ne passe pas.</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Deux coups</translation>
    </message>
    <message>
        <source>dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.</source>
        <translation>les deux prochaines chutes de billes n’ont pas lieu : vous jouez deux coups sans nouvelles billes.</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. Cofnąć można tylko jeden ruch.</source>
        <translation>annule le dernier coup : le plateau, l’aperçu, les points et les bonus reviennent à l’état d’avant. La bombe perd alors tous ses points, et Hasard revient à un seul « ? ». On ne peut annuler qu’un seul coup.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje 10 punktów (x3 i OOOO je mnożą).</source>
        <translation>retire du plateau toutes les billes de la couleur affichée à côté du bouton. Chacune rapporte 10 points (x3 et OOOO les multiplient).</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.</source>
        <translation>donne 3 effacements (leur nombre est affiché à côté du bouton). Cliquez sur le bouton, puis sur n’importe quelle bille, même noire : elle disparaît sans points et sans nouvelles billes. Cela marche quand il y a au moins deux billes sur le plateau ; un clic sur une case vide ne consomme rien.</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. Pozostały czas widać obok przycisku.</source>
        <translation>pendant 3 minutes, tous les points des lignes et de Retirer sont multipliés par 3. Le temps restant s’affiche à côté du bouton.</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za Usuń są mnożone przez 2 (razem z x3 – przez 6).</source>
        <translation>pendant 30 secondes, les lignes de quatre billes disparaissent déjà, et les points des lignes et de Retirer sont multipliés par 2 (avec x3, par 6).</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Noire</translation>
    </message>
    <message>
        <source>pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.</source>
        <translation>la première et la troisième bille de l’aperçu deviennent noires et tombent après votre prochain coup sans ligne. Une bille noire ne se place jamais à côté d’une autre noire (même en diagonale) ; un tel coup est refusé. Au bout de 3 minutes, les billes noires disparaissent sans points.</translation>
    </message>
    <message>
        <source>Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie nic nie robi (poza sklepem).</source>
        <translation>Les boutons x3, OOOO et Noire montrent seulement que le bonus est actif ; cliquer dessus ne fait rien (sauf dans la boutique).</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij Ruch, x3, Skasuj, OOOO, Usuń i Czarną.</source>
        <translation>donne tout à la fois : 9 points de bombe, « ??? », Autres couleurs, Deux coups, Annuler le coup, x3, Effacer, OOOO, Retirer et Noire.</translation>
    </message>
    <message>
        <source>Bomba i sklep</source>
        <translation>La bombe et la boutique</translation>
    </message>
    <message>
        <source>Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je na losowania (3 punkty), na wystrzały i w sklepie.</source>
        <translation>Le nombre à côté de la bombe, ce sont ses points de bombe. Vous les gagnez quand une ligne vous donne un bonus Hasard que vous avez déjà (1 point), et le Super Bonus les met à 9. Vous les dépensez en tirages (3 points), en tirs et dans la boutique.</translation>
    </message>
    <message>
        <source>Uzbrojenie:</source>
        <translation>Armement :</translation>
    </message>
    <message>
        <source>pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, z kolorem poprzedniego losowania.</source>
        <translation>le premier clic sur la bombe coûte 1 point et tire une couleur parmi les billes du plateau (affichée à côté de la bombe). Avec son dernier point, la bombe s’arme gratuitement, avec la couleur du tirage précédent.</translation>
    </message>
    <message>
        <source>Wystrzał:</source>
        <translation>Tir :</translation>
    </message>
    <message>
        <source>kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał zabiera też Bonus Losowy.</source>
        <translation>cliquez sur une case du plateau. La bombe retire les billes de la couleur tirée dans cette case et plus loin, pas à pas, vers la droite, la gauche, le haut et le bas ; elle saute les autres billes. Chaque pas coûte 1 point de bombe et rapporte 10 points. Il y a autant de pas que de points, mais au plus de 4 (au centre du plateau) à 8, selon la case. Un tir enlève aussi le bonus Hasard.</translation>
    </message>
    <message>
        <source>Sklep:</source>
        <translation>Boutique :</translation>
    </message>
    <message>
        <source>drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.</source>
        <translation>un second clic sur la bombe armée retire la couleur au sort (gratuitement) et ouvre la boutique : les boutons des bonus que vous n’avez pas et que vous pouvez payer s’allument, et le pointeur au-dessus du plateau se change en flèches. Un clic sur un tel bouton achète le bonus, ferme la boutique et désarme la bombe ; l’info-bulle du bouton indique le prix. Un clic sur le plateau quand la boutique est ouverte est un tir.</translation>
    </message>
    <message>
        <source>Ceny w punktach bomby:</source>
        <translation>Prix en points de bombe :</translation>
    </message>
    <message>
        <source>Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super Bonusu kupić nie można.</source>
        <translation>Autres couleurs 10, Deux coups 11, Annuler le coup 12, Retirer 13, Effacer 14, x3 15, OOOO 16, Noire 17. L’armement a déjà coûté 1 point : pour acheter Autres couleurs, il vous faut 11 points avant le premier clic. Hasard, la bombe et le Super Bonus ne s’achètent pas.</translation>
    </message>
    <message>
        <source>Poziomy i zegar</source>
        <translation>Niveaux et horloge</translation>
    </message>
    <message>
        <source>Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie gracza. Wybór poziomu zaczyna nową grę.</source>
        <translation>Choisissez le niveau avec les trois petits boutons de niveau de la fenêtre du jeu ou de la fenêtre du joueur. Choisir un niveau lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Normalny:</source>
        <translation>Normal :</translation>
    </message>
    <message>
        <source>7 kolorów kulek i wszystkie bonusy.</source>
        <translation>7 couleurs de billes et tous les bonus.</translation>
    </message>
    <message>
        <source>Treningowy:</source>
        <translation>Entraînement :</translation>
    </message>
    <message>
        <source>Dla dzieci:</source>
        <translation>Enfants :</translation>
    </message>
    <message>
        <source>3 kolory kulek, bez bonusów i bez zegara.</source>
        <translation>3 couleurs de billes, sans bonus et sans horloge.</translation>
    </message>
    <message>
        <source>Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne losowanie go zatrzymuje.</source>
        <translation>Au niveau normal, seul un tirage met l’horloge en marche (3 minutes) ; le tirage suivant l’arrête.</translation>
    </message>
    <message>
        <source>Wyniki i lista Online</source>
        <translation>Scores et liste Online</translation>
    </message>
    <message>
        <source>Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które zajmuje teraz Twój wynik.</source>
        <translation>À côté du plateau se trouve une liste de dix résultats dans l’une de trois vues, choisies avec les boutons au-dessus. La ligne en surbrillance montre la place que votre score occupe en ce moment.</translation>
    </message>
    <message>
        <source>Twoje imię:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech graczy ma własną tabelę i własną zapisaną grę.</source>
        <translation>vos dix meilleurs résultats avec leur date et leur nombre de couleurs. Chacun des quatre joueurs a son propre tableau et sa propre partie enregistrée.</translation>
    </message>
    <message>
        <source>ALL:</source>
        <translation>ALL :</translation>
    </message>
    <message>
        <source>dziesięć najlepszych wyników wszystkich graczy tego komputera.</source>
        <translation>les dix meilleurs résultats de tous les joueurs de cet ordinateur.</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online :</translation>
    </message>
    <message>
        <source>dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie odpowiada, lista pokazuje widok ALL.</source>
        <translation>dix lignes de la liste mondiale à votre niveau autour de la place de votre score, avec les drapeaux des pays, et sous la liste le nombre de joueurs en ligne. Quand le serveur ne répond pas, la liste montre la vue ALL.</translation>
    </message>
    <message>
        <source>Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w ustawieniach, całe albo dla jednej liczby kolorów.</source>
        <translation>Quand une partie se termine (même une nouvelle partie lancée avec le bouton), un score meilleur que l’un de vos dix entre dans votre tableau. Vous pouvez vider les tableaux dans les réglages, en entier ou pour un nombre de couleurs.</translation>
    </message>
    <message>
        <source>Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.</source>
        <translation>Un clic sur la liste ouvre dans le navigateur la liste mondiale de votre pays et de votre niveau. Le bouton d’envoi des réglages y envoie vos meilleurs résultats : les premières places de votre tableau, une par niveau.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Strzałki</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>pokazują i przesuwają ramkę na planszy.</source>
        <translation>affichent et déplacent le cadre sur le plateau.</translation>
    </message>
    <message>
        <source>Spacja, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>klikają pole w ramce.</source>
        <translation>cliquent la case du cadre.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>ukrywa ramkę; w tym oknie zamyka okno.</source>
        <translation>masque le cadre ; dans cette fenêtre, ferme la fenêtre.</translation>
    </message>
    <message>
        <source>F1, przycisk ?</source>
        <translation>F1, bouton ?</translation>
    </message>
    <message>
        <source>otwierają to okno z zasadami.</source>
        <translation>ouvrent cette fenêtre des règles.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>zaczyna nową grę.</source>
        <translation>lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>zamyka grę.</source>
        <translation>ferme le jeu.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>włącza i wyłącza pełny ekran.</source>
        <translation>active et désactive le plein écran.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>pokazuje liczbę klatek na sekundę.</source>
        <translation>affiche le nombre d’images par seconde.</translation>
    </message>
    <message>
        <source>Marblix – Zasady gry</source>
        <translation>Marblix – Règles du jeu</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo długie, kręte drogi gra czasem odrzuca.</source>
        <translation>Le plateau a 9 × 9 cases. Cliquez sur une bille pour la choisir (elle se met à osciller), puis sur une case vide. La bille y va si un chemin libre y mène : vers le haut, le bas, la gauche ou la droite, jamais en diagonale et jamais à travers d’autres billes. S’il n’y a pas de chemin, vous entendez le son d’erreur et voyez une marque rouge sur la case et sur la bille ; la bille reste à sa place et reste choisie. Le jeu refuse parfois les chemins très longs et sinueux.</translation>
    </message>
    <message>
        <source>Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart (Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.</source>
        <translation>La partie se termine quand il ne reste plus aucune case libre sur le plateau. Le plateau plein reste alors un moment avec votre score et sa place dans le tableau ; un clic, une touche ou quatre secondes lancent une nouvelle partie. Le bouton Restart (Ctrl+N) lance aussi une nouvelle partie ; quand la partie a des points ou des bonus, il demande d’abord s’il faut la terminer.</translation>
    </message>
    <message>
        <source>5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje tylko punkt bomby.</source>
        <translation>5 couleurs de billes et des bonus, et une partie dure 10 minutes. L’horloge en haut à gauche de la fenêtre fait le compte à rebours (elle s’arrête pendant que vous lisez les règles), bipe pendant les 10 dernières secondes, et quand le temps est écoulé, la partie se termine. Il n’y a pas de tirages ici : un clic sur le bouton Hasard prend 3 points de bombe et ne donne rien, et un bonus Hasard gagné par une ligne n’ajoute qu’un point de bombe.</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Choisir un joueur</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Allez ! Je veux jouer !</translation>
    </message>
    <message>
        <source>Imię gracza</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Rok urodzenia</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Zdjęcie gracza</source>
        <translation>Photo du joueur</translation>
    </message>
    <message>
        <source>Kliknij, aby wybrać inne zdjęcie</source>
        <translation>Cliquez pour choisir une autre photo</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Zamknij i graj</source>
        <translation>Fermer et jouer</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Niveau normal (7 couleurs de billes, bonus)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Niveau entraînement (5 couleurs de billes, partie de 10 minutes)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Niveau enfants (3 couleurs de billes, pas de bonus)</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Język:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Langue du jeu</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Marblix – Ustawienia</source>
        <translation>Marblix – Réglages</translation>
    </message>
    <message>
        <source>Szybkość kulek</source>
        <translation>Vitesse des billes</translation>
    </message>
    <message>
        <source>Wybierz kulki</source>
        <translation>Choisir les billes</translation>
    </message>
    <message>
        <source>Wybierz skórkę</source>
        <translation>Choisir le skin</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>INTÉGRÉES</translation>
    </message>
    <message>
        <source>Dźwięk włączony / wyłączony</source>
        <translation>Son activé / désactivé</translation>
    </message>
    <message>
        <source>Włącz, jeśli znikające kulki migają</source>
        <translation>Activez si les billes qui disparaissent clignotent</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>Problème graphique !</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 7 kolorów kulek</source>
        <translation>Effacer les scores du jeu à 7 couleurs de billes</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 5 kolorów kulek</source>
        <translation>Effacer les scores du jeu à 5 couleurs de billes</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 3 kolory kulek</source>
        <translation>Effacer les scores du jeu à 3 couleurs de billes</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Effacer tous les scores</translation>
    </message>
    <message>
        <source>Wyślij swoje najlepsze wyniki</source>
        <translation>Envoyer vos meilleurs scores</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>Envoyer mes scores au Top List sur Internet !</translation>
    </message>
    <message>
        <source>O grze Marblix</source>
        <translation>À propos de Marblix</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Cachez-vous, le patron arrive !</translation>
    </message>
    <message>
        <source>Gotowe - wracam do gry</source>
        <translation>Terminé – retour au jeu</translation>
    </message>
    <message>
        <source>Skórka &quot;%1&quot;, wiersz %2:
%3</source>
        <translation>Skin « %1 », ligne %2 :
%3</translation>
    </message>
    <message>
        <source>Kulki</source>
        <translation>Billes</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Szybkość kulek: %1</source>
        <translation>Vitesse des billes : %1</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Nie kasuj</source>
        <translation>Ne pas effacer</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?</source>
        <translation>Effacer les scores de %1 au niveau normal (7 couleurs de billes) ?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?</source>
        <translation>Effacer les scores de %1 au niveau entraînement (5 couleurs de billes) ?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?</source>
        <translation>Effacer les scores de %1 au niveau enfants (3 couleurs de billes) ?</translation>
    </message>
    <message>
        <source>Skasować wszystkie wyniki gracza %1?</source>
        <translation>Effacer tous les scores de %1 ?</translation>
    </message>
    <message>
        <source>Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich poziomów. Tego nie da się cofnąć.</source>
        <translation>Tout son tableau des dix meilleurs résultats disparaît, pour tous les niveaux. Impossible de revenir en arrière.</translation>
    </message>
    <message>
        <source>Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.</source>
        <translation>Les scores des autres niveaux restent. Impossible de revenir en arrière.</translation>
    </message>
</context>
</TS>
