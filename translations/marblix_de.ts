<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>puste pole</source>
        <translation>leeres Feld</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>rote Kugel</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>grüne Kugel</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>blaue Kugel</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>gelbe Kugel</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>violette Kugel</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>türkise Kugel</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>weiße Kugel</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>schwarze Kugel</translation>
    </message>
    <message>
        <source>Plansza %1 × %2</source>
        <translation>Brett %1 × %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2, %3</source>
        <translation>Zeile %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>, zaznaczona</source>
        <translation>, ausgewählt</translation>
    </message>
</context>
<context>
    <name>BonusHelp</name>
    <message>
        <source>W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.</source>
        <translation>Im Training gibt es keine Ziehung: Ein Klick kostet nur 3 Bombenpunkte. Eine Linie, die diesen Bonus brächte, gibt einen Bombenpunkt.</translation>
    </message>
    <message>
        <source>Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty ponownie dodaje &quot;?&quot; i punkt bomby.</source>
        <translation>Klicke, um zu losen (3 Bombenpunkte, wenn du sie hast): Glück oder Pech. Du bekommst ihn für 6 Kugeln in einem Zug oder für 15 bis 18; noch einmal bekommen, fügt er ein „?“ und einen Bombenpunkt hinzu.</translation>
    </message>
    <message>
        <source>Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy linia da Ci bonus losowy, który już masz; Super Bonus daje 9.</source>
        <translation>Klicke, um die Bombe scharf zu machen (1 Punkt), dann auf ein Feld des Bretts, um zu schießen; ein zweiter Klick auf die Bombe öffnet den Bonusladen. Bombenpunkte bekommst du, wenn eine Linie dir einen Zufallsbonus bringt, den du schon hast; der Super Bonus gibt 9.</translation>
    </message>
    <message>
        <source>Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 kulek w jednym ruchu albo za 15 do 18.</source>
        <translation>Klicke, und die Kugeln der Vorschau werden neu gezogen. Du bekommst ihn für 7 Kugeln in einem Zug oder für 15 bis 18.</translation>
    </message>
    <message>
        <source>Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go za 8 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Klicke, und nach deinen nächsten zwei Zügen fallen keine neuen Kugeln. Du bekommst ihn für 8 Kugeln in einem Zug oder für 16 bis 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Klicke, um den letzten Zug zurückzunehmen. Du bekommst ihn für 9 Kugeln in einem Zug oder für 16 bis 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Klicke, um alle Kugeln in der daneben gezeigten Farbe vom Brett zu entfernen. Du bekommst ihn für 10 Kugeln in einem Zug oder für 16 bis 18.</translation>
    </message>
    <message>
        <source>Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 lub 18.</source>
        <translation>Klicke und dann auf eine Kugel des Bretts, um sie zu löschen; die Zahl daneben sagt, wie oft noch. Drei Löschungen bekommst du für 11 Kugeln in einem Zug oder für 17 oder 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.</source>
        <translation>Wirkt von selbst, sobald du ihn hast: 3:00 lang zählen Punkte dreifach; daneben steht die Restzeit. Du bekommst ihn für 12 Kugeln in einem Zug oder für 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.</source>
        <translation>Wirkt von selbst, sobald du ihn hast: 0:30 lang verschwinden schon Linien aus 4 Kugeln; daneben steht die Restzeit. Du bekommst ihn für genau 13 Kugeln in einem Zug.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.</source>
        <translation>Wirkt von selbst, sobald du ihn hast: 3:00 lang fallen schwarze Kugeln, die zu jeder Farbe passen. Du bekommst ihn für 14 bis 18 Kugeln in einem Zug.</translation>
    </message>
    <message>
        <source>Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej kulek w jednym ruchu.</source>
        <translation>Klicke, um alle Boni auf einmal zu bekommen. Du bekommst ihn für 19 oder mehr Kugeln in einem Zug.</translation>
    </message>
</context>
<context>
    <name>BonusShop</name>
    <message>
        <source>Inne Kolory</source>
        <translation>Andere Farben</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Zwei Züge</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Zug zurück</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Löschen</translation>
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
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Sklep otwarty: kliknij zapalony bonus, aby go kupić, albo pole na planszy, aby strzelić. Kolejne kliknięcie bomby losuje kolor od nowa.</source>
        <translation>Laden offen: Klicke auf einen leuchtenden Bonus, um ihn zu kaufen, oder auf ein Feld des Spielbretts, um zu schießen. Ein weiterer Klick auf die Bombe lost die Farbe neu aus.</translation>
    </message>
    <message>
        <source>Bomba uzbrojona: kliknij pole na planszy, aby strzelić, albo bombę jeszcze raz, aby otworzyć sklep bonusów.</source>
        <translation>Bombe scharf: Klicke auf ein Feld des Spielbretts, um zu schießen, oder noch einmal auf die Bombe, um den Bonusladen zu öffnen.</translation>
    </message>
    <message>
        <source>Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Solange die Bombe scharf ist, kann nicht gelost werden.</translation>
    </message>
    <message>
        <source>Sklep: ten bonus już masz, więc go nie kupisz.</source>
        <translation>Laden: Diesen Bonus hast du schon, du kannst ihn nicht kaufen.</translation>
    </message>
    <message numerus="yes">
        <source>Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).</source>
        <translation>
            <numerusform>Laden: Klicke, um %1 für %n Bombenpunkt zu kaufen (du hast: %2).</numerusform>
            <numerusform>Laden: Klicke, um %1 für %n Bombenpunkte zu kaufen (du hast: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sklep: %1 kosztuje %n pkt bomby, a masz %2.</source>
        <translation>
            <numerusform>Laden: %1 kostet %n Bombenpunkt, du hast: %2.</numerusform>
            <numerusform>Laden: %1 kostet %n Bombenpunkte, du hast: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zakończyć tę grę i zacząć nową?</source>
        <translation>Dieses Spiel beenden und ein neues beginnen?</translation>
    </message>
    <message>
        <source>Punkty i bonusy tej gry przepadną.</source>
        <translation>Die Punkte und Boni dieses Spiels gehen verloren.</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Graj dalej</source>
        <translation>Weiterspielen</translation>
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
        <translation>Andere Farben</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Zwei Züge</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Zug zurück</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Skasuj x0</source>
        <translation>Löschen x0</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Schwarz</translation>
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
        <translation>Noch eine Ziehung, mit den besten Chancen</translation>
    </message>
    <message>
        <source>Bonus: zmień nadchodzące kolory</source>
        <translation>Bonus: die kommenden Farben ändern</translation>
    </message>
    <message>
        <source>Bonus: dwa ruchy bez nowych kulek</source>
        <translation>Bonus: zwei Züge ohne neue Kugeln</translation>
    </message>
    <message>
        <source>Bonus: cofnij ostatni ruch</source>
        <translation>Bonus: den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Bonus: usuń kulki jednego koloru</source>
        <translation>Bonus: die Kugeln einer Farbe entfernen</translation>
    </message>
    <message>
        <source>Trzy kasowania dowolnej kulki</source>
        <translation>Drei Löschungen einer beliebigen Kugel</translation>
    </message>
    <message>
        <source>Punkty razy 3 przez 3:00</source>
        <translation>Punkte mal 3 für 3:00</translation>
    </message>
    <message>
        <source>4 kulki wystarczą przez 0:30</source>
        <translation>4 Kugeln reichen für 0:30</translation>
    </message>
    <message>
        <source>Czarne kulki jeszcze przez 3:00</source>
        <translation>Schwarze Kugeln für weitere 3:00</translation>
    </message>
    <message>
        <source>Wszystkie bonusy przepadły</source>
        <translation>Alle Boni sind weg</translation>
    </message>
    <message>
        <source>Trzy nowe kulki na planszy</source>
        <translation>Drei neue Kugeln auf dem Brett</translation>
    </message>
    <message>
        <source>Koniec gry za 3:00</source>
        <translation>Das Spiel endet in 3:00</translation>
    </message>
    <message>
        <source>Wynik podwojony</source>
        <translation>Ergebnis verdoppelt</translation>
    </message>
    <message>
        <source>Wynik o połowę mniejszy</source>
        <translation>Ergebnis halbiert</translation>
    </message>
    <message>
        <source>Wynik wyzerowany</source>
        <translation>Ergebnis auf null</translation>
    </message>
    <message>
        <source>Punkty dla Ciebie</source>
        <translation>Punkte für dich</translation>
    </message>
    <message>
        <source>Punkty stracone</source>
        <translation>Punkte verloren</translation>
    </message>
    <message>
        <source>Lista Online niedostępna</source>
        <translation>Online-Liste nicht erreichbar</translation>
    </message>
    <message>
        <source>Koniec czasu!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Nowy rekord!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>%1. miejsce w tabeli</source>
        <translation>Platz %1 in der Tabelle</translation>
    </message>
</context>
<context>
    <name>KeyHelpPanel</name>
    <message>
        <source>Klawisze</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, F11 – pełny ekran, F – FPS</source>
        <translation>Tasten: Pfeile – Rahmen auf dem Brett, Leertaste/Enter – Klick, Esc – Rahmen ausblenden, Strg+N – neues Spiel, Strg+Q – beenden, F11 – Vollbild, F – FPS</translation>
    </message>
    <message>
        <source>, F1 lub przycisk ? – zasady gry</source>
        <translation>, F1 oder die Taste ? – Spielregeln</translation>
    </message>
    <message>
        <source>ramka na planszy</source>
        <translation>Rahmen auf dem Brett</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>kliknięcie</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>ukryj ramkę</source>
        <translation>Rahmen ausblenden</translation>
    </message>
    <message>
        <source>zasady gry</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>nowa gra</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Gratulacje!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Spieler online: </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Fehler beim Senden der Punkte – bitte versuche es später noch einmal</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Punkte gesendet – möchtest du die Top-Liste sehen?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>Um deine Punkte zu senden, musst du in deinem eigenen Spiel auf dem ersten Platz stehen</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>Drücke &gt;OK&lt;, wenn du alle Ergebnisse des Spiels löschen willst!!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Drücke &gt;OK&lt;, wenn du die Ergebnisse des Spiels mit dieser Anzahl an Kugelfarben löschen willst: </translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Zdjęcia PNG i JPEG</source>
        <translation>PNG- und JPEG-Bilder</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>Nie udało się zapisać ustawień gry w pliku:
%1

Gra działa dalej, ale zmiany nie zostaną zapamiętane.</source>
        <translation>Die Spieleinstellungen konnten nicht in der Datei gespeichert werden:
%1

Das Spiel läuft weiter, aber Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zdjęcia gracza:
%1

Gra działa dalej, ale zdjęcia nie zostaną zapamiętane.</source>
        <translation>Das Foto des Spielers konnte nicht gespeichert werden:
%1

Das Spiel läuft weiter, aber Fotos werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia:
%1

Gra pokazuje domyślny portret; plik zostaje bez zmian.</source>
        <translation>Das Foto konnte nicht gelesen werden:
%1

Das Spiel zeigt das Standardbild; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć folderu danych gry:
%1

Gra działa dalej, ale zdjęcia graczy nie zostaną zapamiętane.</source>
        <translation>Der Datenordner des Spiels konnte nicht angelegt werden:
%1

Das Spiel läuft weiter, aber die Fotos der Spieler werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać gry w pliku:
%1

Jeśli gra zamknie się teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik (na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.</source>
        <translation>Das Spiel konnte nicht in der Datei gespeichert werden:
%1

Wenn das Spiel jetzt schließt, gehen die laufende Partie und geänderte Einstellungen verloren. Gib die Datei frei (zum Beispiel Speicherplatz freimachen oder Schreibrecht wiederherstellen) und versuche es erneut, oder kehre zum Spiel zurück: Es bleibt im Speicher.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Poprzednie uruchomienie gry nie doszło do końca.

Gra ma teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy zechcesz.</source>
        <translation>Der letzte Start des Spiels wurde nicht abgeschlossen.

Das Spiel hat jetzt sein eingebautes Aussehen und seine eingebauten Kugeln. Deine Wahl von Skin und Kugeln bleibt gespeichert: Wähle sie in den Einstellungen erneut, wann du willst.</translation>
    </message>
    <message>
        <source>Obejrzyj tę grę w przeglądarce</source>
        <translation>Dieses Spiel im Browser ansehen</translation>
    </message>
    <message>
        <source>Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez serwer wyników.</source>
        <translation>Öffnet die vom Punkteserver geprüfte Wiederholung dieses Ergebnisses in deinem Webbrowser.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Gość</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Gracz%1</source>
        <translation>Spieler%1</translation>
    </message>
</context>
<context>
    <name>SingleGame</name>
    <message>
        <source>Nie udało się założyć blokady gier zapisanych w folderze:
%1
(%2)

Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.</source>
        <translation>Die gespeicherten Spiele im Ordner konnten nicht gesperrt werden:
%1
(%2)

Das Spiel läuft, aber ein zweiter Start des Spiels wird nicht bemerkt.</translation>
    </message>
    <message>
        <source>Gry zapisane w folderze:
%1
są zajęte przez grę, która nie odpowiada na tym komputerze (może działa na innym komputerze).

Gra działa mimo to; gra zamknięta jako ostatnia zapisze swoją rozgrywkę.</source>
        <translation>Die gespeicherten Spiele im Ordner:
%1
werden von einem Spiel belegt, das auf diesem Computer nicht antwortet (vielleicht läuft es auf einem anderen Computer).

Das Spiel läuft trotzdem; das zuletzt geschlossene Spiel speichert seine Partie.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>Neues Spiel!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>Jetzt spielst du</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Spieler wechseln</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Versteck dich, der Chef kommt!</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Verstecken</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Spiel beenden :-(</translation>
    </message>
    <message>
        <source>Zasady gry (F1)</source>
        <translation>Spielregeln (F1)</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Spieleinstellungen ändern</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Zmień nadchodzące kolory!</source>
        <translation>Ändere die kommenden Farben!</translation>
    </message>
    <message>
        <source>Wykonaj dwa ruchy!</source>
        <translation>Mach zwei Züge!</translation>
    </message>
    <message>
        <source>Cofnij ostatni ruch</source>
        <translation>Nimm den letzten Zug zurück</translation>
    </message>
    <message>
        <source>Usuń wszystkie kulki <byte value="xd"/>
o podanym kolorze z planszy!</source>
        <translation>Entferne alle Kugeln </translation>
    </message>
    <message>
        <source>Skasuj jedną dowolną kulkę</source>
        <translation>Lösche eine beliebige Kugel</translation>
    </message>
    <message>
        <source>Wszystkie zdobywane punkty mnożone przez 3!</source>
        <translation>Alle erzielten Punkte werden mit 3 multipliziert!</translation>
    </message>
    <message>
        <source>4 kulki wystarczą do zniknięcia</source>
        <translation>4 Kugeln reichen zum Verschwinden</translation>
    </message>
    <message>
        <source>Kulka &quot;czarna&quot; zastępuje<byte value="xd"/>
dowolną kulkę</source>
        <translation>Die „schwarze“ Kugel ersetzt</translation>
    </message>
    <message>
        <source>Punkty: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Następna kulka %1: %2</source>
        <translation>Nächste Kugel %1: %2</translation>
    </message>
    <message>
        <source>Bonus losowy: %1</source>
        <translation>Zufallsbonus: %1</translation>
    </message>
    <message>
        <source>Bomba, punkty bomby: %1</source>
        <translation>Bombe, Bombenpunkte: %1</translation>
    </message>
    <message>
        <source>Kolor do usunięcia: %1</source>
        <translation>Farbe zum Entfernen: %1</translation>
    </message>
    <message>
        <source>Kolor bomby: %1</source>
        <translation>Farbe der Bombe: %1</translation>
    </message>
    <message>
        <source>Wyniki online</source>
        <translation>Online-Ergebnisse</translation>
    </message>
    <message>
        <source>Wyniki wszystkich graczy</source>
        <translation>Ergebnisse aller Spieler</translation>
    </message>
    <message>
        <source>Wyniki gracza %1</source>
        <translation>Ergebnisse von %1</translation>
    </message>
    <message>
        <source>Lista wyników</source>
        <translation>Ergebnisliste</translation>
    </message>
    <message>
        <source>Koniec gry, wynik: %1.</source>
        <translation>Spiel vorbei, Ergebnis: %1.</translation>
    </message>
    <message>
        <source>Nowy najlepszy wynik!</source>
        <translation>Neues bestes Ergebnis!</translation>
    </message>
    <message>
        <source>Wynik w tabeli.</source>
        <translation>Das Ergebnis kommt in die Tabelle.</translation>
    </message>
    <message>
        <source>Punkty: +%1</source>
        <translation>Punkte: +%1</translation>
    </message>
    <message>
        <source>Bonus losowy:<byte value="xd"/>
? małe szanse na dobry bonus<byte value="xd"/>
?? szanse 50/50<byte value="xd"/>
??? duże szanse na dobry bonus!</source>
        <translation>Zufallsbonus:</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany kolor!</source>
        <translation>Löscht die gezogene Farbe seitlich,</translation>
    </message>
    <message>
        <source>Wszystkie bonusy!</source>
        <translation>Alle Boni!</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Normale Stufe (7 Kugelfarben, Boni)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Trainingsstufe (5 Kugelfarben, 10 Minuten Spielzeit)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Kinderstufe (3 Kugelfarben, keine Boni)</translation>
    </message>
    <message>
        <source>Zegar: %1</source>
        <translation>Uhr: %1</translation>
    </message>
    <message>
        <source>Na poziomie dla dzieci nie ma bonusów.

Układaj linie z pięciu kulek tego samego koloru!</source>
        <translation>Auf der Kinderstufe gibt es keine Boni.

Bilde Reihen aus fünf Kugeln derselben Farbe!</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – Info</translation>
    </message>
    <message>
        <source>Strona domowa gry</source>
        <translation>Startseite des Spiels</translation>
    </message>
    <message>
        <source>Otwiera stronę gry w przeglądarce</source>
        <translation>Öffnet die Seite des Spiels im Browser</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>Jak wykonać ruch</source>
        <translation>So geht ein Zug</translation>
    </message>
    <message>
        <source>Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.</source>
        <translation>Die Auswahl änderst du, indem du eine andere Kugel anklickst. Ein Zug ohne Linie bringt neue Kugeln: Die drei Kugeln der Vorschau fallen auf zufällige freie Felder.</translation>
    </message>
    <message>
        <source>Linie i punkty</source>
        <translation>Linien und Punkte</translation>
    </message>
    <message>
        <source>Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 punkty: pięć kulek daje 10 punktów, sześć – 12.</source>
        <translation>Fünf oder mehr Kugeln einer Farbe in einer Reihe, einer Spalte oder schräg verschwinden vom Brett, wenn die bewegte Kugel die Linie vollendet. Jede Kugel der Linie ist 2 Punkte wert: fünf Kugeln bringen 10 Punkte, sechs 12.</translation>
    </message>
    <message>
        <source>Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył linię, nie sprowadza nowych kulek.</source>
        <translation>Vollendet die bewegte Kugel mehrere Linien zugleich, zählen die Kugeln aller dieser Linien, die bewegte Kugel selbst einmal in jeder. Ein Zug, der eine Linie gebildet hat, bringt keine neuen Kugeln.</translation>
    </message>
    <message>
        <source>Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje punktów.</source>
        <translation>Eine Linie aus fallenden Kugeln verschwindet auch (und kann einen Bonus bringen), aber sie bringt keine Punkte.</translation>
    </message>
    <message>
        <source>Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i sama zostaje na planszy, gdy linia znika.</source>
        <translation>Die schwarze Kugel passt zu jeder Farbe: Sie verlängert Linien aller Farben und bleibt selbst auf dem Brett, wenn die Linie verschwindet.</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.</source>
        <translation>Die Vorschau zeigt die drei Kugeln, die nach deinem nächsten Zug ohne Linie fallen. Ihre Farben kennst du im Voraus, ihre Plätze auf dem Brett sind zufällig. Sind weniger als drei Felder frei, zeigt die Vorschau nur so viele Kugeln, wie noch passen.</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Boni</translation>
    </message>
    <message>
        <source>Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.</source>
        <translation>Boni bekommst du, wenn du mit einem Zug viele Kugeln auf einmal entfernst (die Kugeln aller Linien zählen zusammen). Ein gewonnener Bonus lässt seine Taste in der Bonusleiste leuchten; klicke die Taste, um ihn zu benutzen. Auf der Kinderstufe gibt es keine Boni.</translation>
    </message>
    <message>
        <source>Ile kulek – jaki bonus:</source>
        <translation>Wie viele Kugeln – welcher Bonus:</translation>
    </message>
    <message>
        <source>5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; 10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.</source>
        <translation>5 – nichts; 6 – Zufall; 7 – Andere Farben; 8 – Zwei Züge; 9 – Zug zurück; 10 – Entfernen; 11 – Löschen; 12 – x3; 13 – OOOO; 14 – Schwarz; 15 – Zufall, Andere Farben und Schwarz; 16 – dazu Zwei Züge, Zug zurück und Entfernen; 17 – dazu Löschen; 18 – dazu x3; 19 und mehr – nur der Super Bonus.</translation>
    </message>
    <message>
        <source>Losowy (?)</source>
        <translation>Zufall (?)</translation>
    </message>
    <message>
        <source>losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach kończy grę, jeśli następne losowanie go nie zatrzyma).</source>
        <translation>eine Ziehung. Ein Klick kostet 3 Bombenpunkte (oder so viele, wie übrig sind) und zieht ein Ergebnis: ein gutes (ein Bonus, Punkte, ein weiteres ??? oder geleerte Spalten oder Reihen) oder ein schlechtes (Punktverlust, das Ende aller Boni, zusätzliche Kugeln, ein volles Brett, ein neues Spiel oder eine Uhr, die das Spiel nach 3 Minuten beendet, wenn die nächste Ziehung sie nicht anhält).</translation>
    </message>
    <message>
        <source>Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i 1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Die Chancen steigen mit der Zahl der Fragezeichen: „?“ bringt etwa bei einer von fünf Ziehungen ein gutes Ergebnis, „??“ fast jedes zweite Mal, „???“ viermal von fünf. Ein Zufallsbonus, den eine Linie bringt, während du schon einen hast, fügt ein Fragezeichen (höchstens drei) und 1 Bombenpunkt hinzu. Solange die Bombe scharf ist, kann nicht gelost werden.</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Andere Farben</translation>
    </message>
    <message>
        <source>losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.</source>
        <translation>zieht neue Kugeln für die Vorschau. Keine Kugel fällt, und der Zug verstreicht nicht.</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Zwei Züge</translation>
    </message>
    <message>
        <source>dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.</source>
        <translation>die nächsten zwei Kugelwürfe fallen aus: Du hast zwei Züge ohne neue Kugeln.</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Zug zurück</translation>
    </message>
    <message>
        <source>cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. Cofnąć można tylko jeden ruch.</source>
        <translation>nimmt den letzten Zug zurück: Brett, Vorschau, Punkte und Boni kehren zum Stand davor zurück. Die Bombe verliert dabei alle Punkte, und Zufall geht auf ein einziges „?“ zurück. Nur ein Zug lässt sich zurücknehmen.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje 10 punktów (x3 i OOOO je mnożą).</source>
        <translation>entfernt alle Kugeln in der Farbe, die neben der Taste zu sehen ist, vom Brett. Jede bringt 10 Punkte (x3 und OOOO vervielfachen sie).</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.</source>
        <translation>gibt 3 Löschungen (ihre Zahl steht neben der Taste). Klicke die Taste und dann eine beliebige Kugel, auch eine schwarze: Sie verschwindet ohne Punkte und ohne neue Kugeln. Es wirkt, wenn mindestens zwei Kugeln auf dem Brett liegen; ein Klick auf ein leeres Feld verbraucht nichts.</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. Pozostały czas widać obok przycisku.</source>
        <translation>3 Minuten lang werden alle Punkte für Linien und für Entfernen mit 3 multipliziert. Die Restzeit steht neben der Taste.</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za Usuń są mnożone przez 2 (razem z x3 – przez 6).</source>
        <translation>30 Sekunden lang verschwinden schon Linien aus vier Kugeln, und die Punkte für Linien und für Entfernen werden mit 2 multipliziert (zusammen mit x3 mit 6).</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.</source>
        <translation>die erste und die dritte Kugel der Vorschau werden schwarz und fallen nach deinem nächsten Zug ohne Linie. Eine schwarze Kugel steht nie neben einer anderen schwarzen (auch nicht schräg); ein solcher Zug wird abgelehnt. Nach 3 Minuten verschwinden die schwarzen Kugeln ohne Punkte.</translation>
    </message>
    <message>
        <source>Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie nic nie robi (poza sklepem).</source>
        <translation>Die Tasten x3, OOOO und Schwarz zeigen nur, dass der Bonus läuft; ein Klick auf sie bewirkt nichts (außer im Laden).</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij Ruch, x3, Skasuj, OOOO, Usuń i Czarną.</source>
        <translation>gibt alles auf einmal: 9 Bombenpunkte, „???“, Andere Farben, Zwei Züge, Zug zurück, x3, Löschen, OOOO, Entfernen und Schwarz.</translation>
    </message>
    <message>
        <source>Bomba i sklep</source>
        <translation>Bombe und Laden</translation>
    </message>
    <message>
        <source>Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je na losowania (3 punkty), na wystrzały i w sklepie.</source>
        <translation>Die Zahl neben der Bombe sind die Bombenpunkte. Du bekommst sie, wenn eine Linie dir einen Zufallsbonus bringt, den du schon hast (1 Punkt), und der Super Bonus setzt sie auf 9. Du gibst sie für Ziehungen (3 Punkte), für Schüsse und im Laden aus.</translation>
    </message>
    <message>
        <source>Uzbrojenie:</source>
        <translation>Scharfmachen:</translation>
    </message>
    <message>
        <source>pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, z kolorem poprzedniego losowania.</source>
        <translation>der erste Klick auf die Bombe kostet 1 Punkt und lost eine Farbe unter den Kugeln auf dem Brett aus (sie steht neben der Bombe). Mit ihrem letzten Punkt wird die Bombe kostenlos scharf, mit der Farbe der vorigen Auslosung.</translation>
    </message>
    <message>
        <source>Wystrzał:</source>
        <translation>Schuss:</translation>
    </message>
    <message>
        <source>kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał zabiera też Bonus Losowy.</source>
        <translation>klicke auf ein Feld des Bretts. Die Bombe entfernt die Kugeln der gelosten Farbe in diesem Feld und weiter, Schritt für Schritt, nach rechts, links, oben und unten; andere Kugeln überspringt sie. Jeder Schritt kostet 1 Bombenpunkt und bringt 10 Punkte. Es gibt so viele Schritte wie Punkte, aber höchstens 4 (Mitte des Bretts) bis 8, je nach Feld. Ein Schuss nimmt auch den Zufallsbonus weg.</translation>
    </message>
    <message>
        <source>Sklep:</source>
        <translation>Laden:</translation>
    </message>
    <message>
        <source>drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.</source>
        <translation>ein zweiter Klick auf die scharfe Bombe lost die Farbe neu aus (kostenlos) und öffnet den Laden: Die Tasten der Boni, die du nicht hast und dir leisten kannst, leuchten, und der Mauszeiger über dem Brett wird zu Pfeilen. Ein Klick auf eine solche Taste kauft den Bonus, schließt den Laden und entschärft die Bombe; der Tooltip der Taste nennt den Preis. Ein Klick auf das Brett bei offenem Laden ist ein Schuss.</translation>
    </message>
    <message>
        <source>Ceny w punktach bomby:</source>
        <translation>Preise in Bombenpunkten:</translation>
    </message>
    <message>
        <source>Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super Bonusu kupić nie można.</source>
        <translation>Andere Farben 10, Zwei Züge 11, Zug zurück 12, Entfernen 13, Löschen 14, x3 15, OOOO 16, Schwarz 17. Das Scharfmachen hat schon 1 Punkt gekostet: Um Andere Farben zu kaufen, brauchst du vor dem ersten Klick 11 Punkte. Zufall, die Bombe und der Super Bonus sind nicht käuflich.</translation>
    </message>
    <message>
        <source>Poziomy i zegar</source>
        <translation>Stufen und Uhr</translation>
    </message>
    <message>
        <source>Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie gracza. Wybór poziomu zaczyna nową grę.</source>
        <translation>Die Stufe wählst du mit den drei kleinen Stufentasten im Spielfenster oder im Spielerfenster. Die Wahl einer Stufe beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Normalny:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>7 kolorów kulek i wszystkie bonusy.</source>
        <translation>7 Kugelfarben und alle Boni.</translation>
    </message>
    <message>
        <source>Treningowy:</source>
        <translation>Training:</translation>
    </message>
    <message>
        <source>Dla dzieci:</source>
        <translation>Kinder:</translation>
    </message>
    <message>
        <source>3 kolory kulek, bez bonusów i bez zegara.</source>
        <translation>3 Kugelfarben, keine Boni und keine Uhr.</translation>
    </message>
    <message>
        <source>Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne losowanie go zatrzymuje.</source>
        <translation>Auf der normalen Stufe startet nur eine Ziehung die Uhr (3 Minuten); die nächste Ziehung hält sie an.</translation>
    </message>
    <message>
        <source>Wyniki i lista Online</source>
        <translation>Ergebnisse und Online-Liste</translation>
    </message>
    <message>
        <source>Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które zajmuje teraz Twój wynik.</source>
        <translation>Neben dem Brett steht eine Liste von zehn Ergebnissen in einer von drei Ansichten, die du mit den Tasten darüber wählst. Die hervorgehobene Zeile zeigt den Platz, den dein Ergebnis gerade einnimmt.</translation>
    </message>
    <message>
        <source>Twoje imię:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech graczy ma własną tabelę i własną zapisaną grę.</source>
        <translation>deine zehn besten Ergebnisse mit Datum und Anzahl der Farben. Jeder der vier Spieler hat eine eigene Tabelle und ein eigenes gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>ALL:</source>
        <translation>ALL:</translation>
    </message>
    <message>
        <source>dziesięć najlepszych wyników wszystkich graczy tego komputera.</source>
        <translation>die zehn besten Ergebnisse aller Spieler auf diesem Computer.</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie odpowiada, lista pokazuje widok ALL.</source>
        <translation>zehn Zeilen der Weltliste auf deiner Stufe rund um den Platz deines Ergebnisses, mit Länderflaggen, und unter der Liste die Zahl der Spieler online. Antwortet der Server nicht, zeigt die Liste die Ansicht ALL.</translation>
    </message>
    <message>
        <source>Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w ustawieniach, całe albo dla jednej liczby kolorów.</source>
        <translation>Wenn ein Spiel endet (auch ein neues Spiel über die Taste), kommt ein Ergebnis, das besser ist als eines deiner zehn, in deine Tabelle. Die Tabellen leerst du in den Einstellungen, ganz oder für eine Anzahl von Farben.</translation>
    </message>
    <message>
        <source>Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.</source>
        <translation>Ein Klick auf die Liste öffnet im Browser die Weltliste für dein Land und deine Stufe. Die Sendetaste in den Einstellungen schickt deine besten Ergebnisse dorthin: die ersten Plätze deiner Tabelle, einen pro Stufe.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Strzałki</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>pokazują i przesuwają ramkę na planszy.</source>
        <translation>zeigen und bewegen den Rahmen auf dem Brett.</translation>
    </message>
    <message>
        <source>Spacja, Enter</source>
        <translation>Leertaste, Enter</translation>
    </message>
    <message>
        <source>klikają pole w ramce.</source>
        <translation>klicken das Feld im Rahmen.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>ukrywa ramkę; w tym oknie zamyka okno.</source>
        <translation>blendet den Rahmen aus; in diesem Fenster schließt sie das Fenster.</translation>
    </message>
    <message>
        <source>F1, przycisk ?</source>
        <translation>F1, Taste ?</translation>
    </message>
    <message>
        <source>otwierają to okno z zasadami.</source>
        <translation>öffnen dieses Fenster mit den Regeln.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>zaczyna nową grę.</source>
        <translation>beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>zamyka grę.</source>
        <translation>beendet das Spiel.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>włącza i wyłącza pełny ekran.</source>
        <translation>schaltet den Vollbildmodus ein und aus.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>pokazuje liczbę klatek na sekundę.</source>
        <translation>zeigt die Bilder pro Sekunde.</translation>
    </message>
    <message>
        <source>Marblix – Zasady gry</source>
        <translation>Marblix – Spielregeln</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo długie, kręte drogi gra czasem odrzuca.</source>
        <translation>Das Brett hat 9 × 9 Felder. Klicke eine Kugel an, um sie auszuwählen (sie beginnt zu wackeln), und dann ein leeres Feld. Die Kugel rollt dorthin, wenn ein freier Weg hinführt: nach oben, unten, links oder rechts, nie schräg und nie durch andere Kugeln. Gibt es keinen Weg, hörst du den Fehlerton und siehst ein rotes Zeichen auf dem Feld und auf der Kugel; die Kugel bleibt stehen und bleibt ausgewählt. Sehr lange, verschlungene Wege lehnt das Spiel manchmal ab.</translation>
    </message>
    <message>
        <source>Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart (Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.</source>
        <translation>Das Spiel endet, wenn kein freies Feld mehr auf dem Brett bleibt. Das volle Brett bleibt dann einen Moment mit deinem Ergebnis und seinem Platz in der Tabelle stehen; ein Klick, eine Taste oder vier Sekunden beginnen ein neues Spiel. Auch die Taste Restart (Strg+N) beginnt ein neues Spiel; hat das Spiel Punkte oder Boni, fragt sie zuerst, ob es enden soll.</translation>
    </message>
    <message>
        <source>5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje tylko punkt bomby.</source>
        <translation>5 Kugelfarben und Boni, und ein Spiel dauert 10 Minuten. Die Uhr oben links im Fenster zählt rückwärts (sie steht, während du die Regeln liest), piept in den letzten 10 Sekunden, und wenn die Zeit um ist, endet das Spiel. Ziehungen gibt es hier nicht: Ein Klick auf die Taste Zufall kostet 3 Bombenpunkte und bringt nichts, und ein Zufallsbonus aus einer Linie gibt nur einen Bombenpunkt.</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Los! Ich will spielen!</translation>
    </message>
    <message>
        <source>Imię gracza</source>
        <translation>Name des Spielers</translation>
    </message>
    <message>
        <source>Rok urodzenia</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Zdjęcie gracza</source>
        <translation>Foto des Spielers</translation>
    </message>
    <message>
        <source>Kliknij, aby wybrać inne zdjęcie</source>
        <translation>Klicke, um ein anderes Foto zu wählen</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Zamknij i graj</source>
        <translation>Schließen und spielen</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Normale Stufe (7 Kugelfarben, Boni)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Trainingsstufe (5 Kugelfarben, 10 Minuten Spielzeit)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Kinderstufe (3 Kugelfarben, keine Boni)</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Język:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Sprache des Spiels</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Marblix – Ustawienia</source>
        <translation>Marblix – Einstellungen</translation>
    </message>
    <message>
        <source>Szybkość kulek</source>
        <translation>Kugeltempo</translation>
    </message>
    <message>
        <source>Wybierz kulki</source>
        <translation>Kugeln wählen</translation>
    </message>
    <message>
        <source>Wybierz skórkę</source>
        <translation>Skin wählen</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>EINGEBAUT</translation>
    </message>
    <message>
        <source>Dźwięk włączony / wyłączony</source>
        <translation>Ton an / aus</translation>
    </message>
    <message>
        <source>Włącz, jeśli znikające kulki migają</source>
        <translation>Einschalten, wenn verschwindende Kugeln flackern</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>Grafikproblem!</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 7 kolorów kulek</source>
        <translation>Ergebnisse des Spiels mit 7 Kugelfarben löschen</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 5 kolorów kulek</source>
        <translation>Ergebnisse des Spiels mit 5 Kugelfarben löschen</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 3 kolory kulek</source>
        <translation>Ergebnisse des Spiels mit 3 Kugelfarben löschen</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Alle Ergebnisse löschen</translation>
    </message>
    <message>
        <source>Wyślij swoje najlepsze wyniki</source>
        <translation>Deine besten Ergebnisse senden</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>Meine Ergebnisse an die Internet-Top-Liste senden!</translation>
    </message>
    <message>
        <source>O grze Marblix</source>
        <translation>Über Marblix</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Versteck dich, der Chef kommt!</translation>
    </message>
    <message>
        <source>Gotowe - wracam do gry</source>
        <translation>Fertig – zurück zum Spiel</translation>
    </message>
    <message>
        <source>Skórka &quot;%1&quot;, wiersz %2:
%3</source>
        <translation>Skin „%1“, Zeile %2:
%3</translation>
    </message>
    <message>
        <source>Kulki</source>
        <translation>Kugeln</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Szybkość kulek: %1</source>
        <translation>Kugeltempo: %1</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Nie kasuj</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?</source>
        <translation>Die Ergebnisse von %1 auf der normalen Stufe (7 Kugelfarben) löschen?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?</source>
        <translation>Die Ergebnisse von %1 auf der Trainingsstufe (5 Kugelfarben) löschen?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?</source>
        <translation>Die Ergebnisse von %1 auf der Kinderstufe (3 Kugelfarben) löschen?</translation>
    </message>
    <message>
        <source>Skasować wszystkie wyniki gracza %1?</source>
        <translation>Alle Ergebnisse von %1 löschen?</translation>
    </message>
    <message>
        <source>Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich poziomów. Tego nie da się cofnąć.</source>
        <translation>Die ganze Tabelle der zehn besten Ergebnisse verschwindet, auf allen Stufen. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.</source>
        <translation>Die Ergebnisse der anderen Stufen bleiben. Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
</TS>
