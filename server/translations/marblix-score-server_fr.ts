<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pl_PL">
<context>
    <name>HttpFront</name>
    <message>
        <source>Za duże nagłówki żądania.</source>
        <translation>En-têtes de requête trop grands.</translation>
    </message>
    <message>
        <source>Niepoprawne żądanie HTTP.</source>
        <translation>Requête HTTP mal formée.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Les données envoyées sont trop grandes (512 Ko au plus).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo przeciążony. Spróbuj ponownie później.</source>
        <translation>Le serveur des scores est surchargé pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Le serveur des scores est indisponible pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>ReplayPage</name>
    <message>
        <source>Ta gra nie ma sprawdzonej powtórki.</source>
        <translation>Cette partie n’a pas d’enregistrement vérifié.</translation>
    </message>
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
        <source>Losowy</source>
        <translation>Hasard</translation>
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
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>Marblix – powtórka gry</source>
        <translation>Marblix – enregistrement de la partie</translation>
    </message>
    <message>
        <source>Powtórka gry</source>
        <translation>Enregistrement de la partie</translation>
    </message>
    <message>
        <source>Poziom: %1, punkty: %2</source>
        <translation>Niveau : %1, points : %2</translation>
    </message>
    <message>
        <source>Ruch %1 z %2, punkty: %3</source>
        <translation>Coup %1 sur %2, points : %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Punkty bomby: %1</source>
        <translation>Points de bombe : %1</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Powtórka gry potrzebuje JavaScriptu.</source>
        <translation>L’enregistrement de la partie a besoin de JavaScript.</translation>
    </message>
    <message>
        <source>Następne kulki</source>
        <translation>Billes suivantes</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Poprzedni ruch</source>
        <translation>Coup précédent</translation>
    </message>
    <message>
        <source>Następny ruch</source>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation>Coup</translation>
    </message>
</context>
<context>
    <name>ScoreRecord</name>
    <message>
        <source>rekord wyniku musi mieć 11 pól oddzielonych znakiem |</source>
        <translation>un enregistrement de score doit avoir 11 champs séparés par |</translation>
    </message>
    <message>
        <source>wynik musi być nieujemną liczbą całkowitą</source>
        <translation>le score doit être un nombre entier positif ou nul</translation>
    </message>
    <message>
        <source>poziom gry nie zgadza się z liczbą kolorów kulek</source>
        <translation>le niveau de jeu ne correspond pas au nombre de couleurs de billes</translation>
    </message>
    <message>
        <source>nieobsługiwana wersja gry</source>
        <translation>version du jeu non prise en charge</translation>
    </message>
    <message>
        <source>nieznany kraj albo kod kraju niezgodny z jego nazwą</source>
        <translation>pays inconnu, ou code de pays qui ne correspond pas à son nom</translation>
    </message>
    <message>
        <source>imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>le nom du joueur doit avoir de 1 à 30 caractères en UTF-8, dont des caractères visibles, sans |, sans caractères de contrôle ni caractères de changement de sens du texte</translation>
    </message>
    <message>
        <source>rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>l’année de naissance peut avoir au plus 4 caractères en UTF-8, sans |, sans caractères de contrôle ni caractères de changement de sens du texte</translation>
    </message>
    <message>
        <source>liczby kontrolne nie zgadzają się z wynikiem</source>
        <translation>les nombres de contrôle ne correspondent pas au score</translation>
    </message>
    <message>
        <source>zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)</source>
        <translation>la photo doit être écrite en hexadécimal (un nombre pair de chiffres 0-9, A-F)</translation>
    </message>
    <message>
        <source>zdjęcie nie jest obrazem JPEG</source>
        <translation>la photo n’est pas une image JPEG</translation>
    </message>
    <message>
        <source>zdjęcie jest większe niż 64 KB</source>
        <translation>la photo dépasse 64 Ko</translation>
    </message>
    <message>
        <source>pole 10 rekordu musi być puste albo zawierać zapis gry</source>
        <translation>le champ 10 de l’enregistrement doit être vide ou contenir l’enregistrement de la partie</translation>
    </message>
</context>
<context>
    <name>ScoreService</name>
    <message>
        <source>Niedozwolona metoda.</source>
        <translation>Méthode non autorisée.</translation>
    </message>
    <message>
        <source>Nieznany poziom gry.</source>
        <translation>Niveau de jeu inconnu.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Identifiant d’ordinateur non valide.</translation>
    </message>
    <message>
        <source>Nieznany kraj.</source>
        <translation>Pays inconnu.</translation>
    </message>
    <message>
        <source>Lista wyników jest chwilowo niedostępna.</source>
        <translation>La liste des scores est indisponible pour le moment.</translation>
    </message>
    <message>
        <source>Nie ma takiej strony.</source>
        <translation>Cette page n’existe pas.</translation>
    </message>
    <message>
        <source>Za dużo wysyłanych wyników. Spróbuj ponownie za minutę.</source>
        <translation>Trop de scores envoyés. Veuillez réessayer dans une minute.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Les données envoyées sont trop grandes (512 Ko au plus).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Le serveur des scores est indisponible pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Niepoprawny numer zdjęcia.</source>
        <translation>Numéro de photo non valide.</translation>
    </message>
    <message>
        <source>Zdjęcie jest chwilowo niedostępne.</source>
        <translation>La photo est indisponible pour le moment.</translation>
    </message>
    <message>
        <source>Nie ma takiego zdjęcia.</source>
        <translation>Cette photo n’existe pas.</translation>
    </message>
    <message>
        <source>ten serwer przyjmuje tylko wyniki z powtórką gry</source>
        <translation>ce serveur n’accepte que les scores accompagnés de l’enregistrement de la partie</translation>
    </message>
    <message>
        <source>Serwer wyników nie zdążył sprawdzić powtórki gry. Spróbuj ponownie później.</source>
        <translation>Le serveur des scores n’a pas pu vérifier à temps l’enregistrement de la partie. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>powtórka gry jest uszkodzona</source>
        <translation>l’enregistrement de la partie est endommagé</translation>
    </message>
    <message>
        <source>sprawdzenie powtórki gry trwałoby zbyt długo</source>
        <translation>la vérification de l’enregistrement de la partie prendrait trop de temps</translation>
    </message>
    <message>
        <source>powtórka gry nie zaczyna się od nowej gry</source>
        <translation>l’enregistrement de la partie ne commence pas par une nouvelle partie</translation>
    </message>
    <message>
        <source>powtórka gry zawiera ruch, którego gra nie przyjmuje</source>
        <translation>l’enregistrement de la partie contient un coup que le jeu refuse</translation>
    </message>
    <message>
        <source>powtórka gry nie kończy się razem z grą</source>
        <translation>l’enregistrement de la partie ne se termine pas avec la partie</translation>
    </message>
    <message>
        <source>powtórka gry daje inną liczbę punktów</source>
        <translation>l’enregistrement de la partie donne un autre nombre de points</translation>
    </message>
    <message>
        <source>powtórka gry jest z innego poziomu</source>
        <translation>l’enregistrement de la partie vient d’un autre niveau</translation>
    </message>
</context>
<context>
    <name>TopListPage</name>
    <message>
        <source>Normalny</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>7 kolorów kulek, bonusy</source>
        <translation>7 couleurs de billes, bonus</translation>
    </message>
    <message>
        <source>Treningowy</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>5 kolorów kulek, 10 minut</source>
        <translation>5 couleurs de billes, 10 minutes</translation>
    </message>
    <message>
        <source>Dla dzieci</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>3 kolory kulek</source>
        <translation>3 couleurs de billes</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>rocznik %1</source>
        <translation>né en %1</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników gry Marblix: najlepsi gracze świata i każdego kraju na trzech poziomach gry.</source>
        <translation>La liste mondiale des meilleurs scores de Marblix : les meilleurs joueurs du monde et de chaque pays aux trois niveaux du jeu.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników</source>
        <translation>Liste mondiale des meilleurs scores</translation>
    </message>
    <message>
        <source>Liczba osób online: %1</source>
        <translation>Joueurs en ligne : %1</translation>
    </message>
    <message>
        <source>Marblix – światowa lista wyników</source>
        <translation>Marblix – liste mondiale des scores</translation>
    </message>
    <message>
        <source>Poziomy gry</source>
        <translation>Niveaux de jeu</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Świat</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>najlepsza setka</source>
        <translation>les cent meilleurs</translation>
    </message>
    <message>
        <source>Nikt jeszcze nie wysłał wyniku na tym poziomie. Twój może być pierwszy!</source>
        <translation>Personne n’a encore envoyé de score à ce niveau. Le vôtre pourrait être le premier !</translation>
    </message>
    <message>
        <source>najlepsi w kraju</source>
        <translation>les meilleurs du pays</translation>
    </message>
    <message>
        <source>Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie.</source>
        <translation>Personne de ce pays n’a encore envoyé de score à ce niveau.</translation>
    </message>
    <message>
        <source>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego gracza na każdym poziomie.</source>
        <translation>Les scores sont envoyés par le jeu Marblix : Réglages → « Envoyer mes scores au Top List sur Internet ! ». Le meilleur score de chaque joueur à chaque niveau compte.</translation>
    </message>
    <message>
        <source>Marblix – błąd %1</source>
        <translation>Marblix – erreur %1</translation>
    </message>
    <message>
        <source>Błąd %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Przejdź do listy wyników</source>
        <translation>Aller à la liste des scores</translation>
    </message>
    <message>
        <source>sprawdzony</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>Obejrzyj grę</source>
        <translation>Regarder la partie</translation>
    </message>
</context>
<context>
    <name>UploadForm</name>
    <message>
        <source>Niepoprawnie zapisane dane formularza.</source>
        <translation>Données de formulaire mal écrites.</translation>
    </message>
    <message>
        <source>Niepoprawnie zakodowane dane formularza.</source>
        <translation>Données de formulaire mal encodées.</translation>
    </message>
    <message>
        <source>Nieznane pole w przesłanych danych.</source>
        <translation>Champ inconnu dans les données envoyées.</translation>
    </message>
    <message>
        <source>Pole %1 występuje więcej niż raz.</source>
        <translation>Le champ %1 apparaît plus d’une fois.</translation>
    </message>
    <message>
        <source>Brak identyfikatora komputera (pole mac).</source>
        <translation>L’identifiant de l’ordinateur (champ mac) manque.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Identifiant d’ordinateur non valide.</translation>
    </message>
    <message>
        <source>Odrzucono wynik %1 (%2 kolorów kulek): %3.</source>
        <translation>Score %1 (couleurs de billes : %2) refusé : %3.</translation>
    </message>
    <message>
        <source>Brak wyników do wysłania.</source>
        <translation>Aucun score à envoyer.</translation>
    </message>
</context>
</TS>
