<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>puste pole</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>red ball</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>green ball</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>blue ball</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>yellow ball</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>purple ball</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>cyan ball</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>white ball</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>black ball</translation>
    </message>
    <message>
        <source>Plansza %1 × %2</source>
        <translation>Board %1 × %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2, %3</source>
        <translation>row %1, column %2, %3</translation>
    </message>
    <message>
        <source>, zaznaczona</source>
        <translation>, selected</translation>
    </message>
</context>
<context>
    <name>BonusHelp</name>
    <message>
        <source>W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.</source>
        <translation>There are no draws in a training game: a click only takes 3 bomb points. A line that would give this bonus adds a bomb point.</translation>
    </message>
    <message>
        <source>Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty ponownie dodaje &quot;?&quot; i punkt bomby.</source>
        <translation>Click to draw (3 bomb points, if you have them): good luck or bad. You earn it with 6 balls in one move, or 15 to 18; earned again, it adds a &quot;?&quot; and a bomb point.</translation>
    </message>
    <message>
        <source>Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy linia da Ci bonus losowy, który już masz; Super Bonus daje 9.</source>
        <translation>Click to arm the bomb (1 point), then a cell on the board to fire; a second click on the bomb opens the bonus shop. You get bomb points when a line gives you a Random bonus you already hold; the Super Bonus gives 9.</translation>
    </message>
    <message>
        <source>Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 kulek w jednym ruchu albo za 15 do 18.</source>
        <translation>Click, and the balls of the preview are drawn again. You earn it with 7 balls in one move, or 15 to 18.</translation>
    </message>
    <message>
        <source>Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go za 8 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Click, and no new balls drop after your next two moves. You earn it with 8 balls in one move, or 16 to 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Click to take back the last move. You earn it with 9 balls in one move, or 16 to 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Click to remove every ball of the colour shown beside it from the board. You earn it with 10 balls in one move, or 16 to 18.</translation>
    </message>
    <message>
        <source>Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 lub 18.</source>
        <translation>Click, then a ball on the board to delete it; the number beside it says how many times more. You earn three deletions with 11 balls in one move, or 17 or 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.</source>
        <translation>Works by itself from the moment you earn it: for 3:00 points count three times; the time left shows beside it. You earn it with 12 balls in one move, or 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.</source>
        <translation>Works by itself from the moment you earn it: for 0:30 lines of 4 balls already vanish; the time left shows beside it. You earn it with exactly 13 balls in one move.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.</source>
        <translation>Works by itself from the moment you earn it: for 3:00 black balls drop in, and they match every colour. You earn it with 14 to 18 balls in one move.</translation>
    </message>
    <message>
        <source>Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej kulek w jednym ruchu.</source>
        <translation>Click to get all the bonuses at once. You earn it with 19 or more balls in one move.</translation>
    </message>
</context>
<context>
    <name>BonusShop</name>
    <message>
        <source>Inne Kolory</source>
        <translation>Other Colours</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Two Moves</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Undo Move</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Delete</translation>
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
        <translation>Black</translation>
    </message>
    <message>
        <source>Sklep otwarty: kliknij zapalony bonus, aby go kupić, albo pole na planszy, aby strzelić. Kolejne kliknięcie bomby losuje kolor od nowa.</source>
        <translation>Shop open: click a lit bonus to buy it, or a cell on the board to fire. Another click on the bomb draws the colour again.</translation>
    </message>
    <message>
        <source>Bomba uzbrojona: kliknij pole na planszy, aby strzelić, albo bombę jeszcze raz, aby otworzyć sklep bonusów.</source>
        <translation>Bomb armed: click a cell on the board to fire, or the bomb once more to open the bonus shop.</translation>
    </message>
    <message>
        <source>Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>While the bomb is armed you cannot draw.</translation>
    </message>
    <message>
        <source>Sklep: ten bonus już masz, więc go nie kupisz.</source>
        <translation>Shop: you already have this bonus, so you cannot buy it.</translation>
    </message>
    <message numerus="yes">
        <source>Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).</source>
        <translation>
            <numerusform>Shop: click to buy %1 for %n bomb point (you have %2).</numerusform>
            <numerusform>Shop: click to buy %1 for %n bomb points (you have %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sklep: %1 kosztuje %n pkt bomby, a masz %2.</source>
        <translation>
            <numerusform>Shop: %1 costs %n bomb point, and you have %2.</numerusform>
            <numerusform>Shop: %1 costs %n bomb points, and you have %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zakończyć tę grę i zacząć nową?</source>
        <translation>End this game and start a new one?</translation>
    </message>
    <message>
        <source>Punkty i bonusy tej gry przepadną.</source>
        <translation>This game&apos;s points and bonuses will be lost.</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Graj dalej</source>
        <translation>Keep playing</translation>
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
        <translation>Other Colours</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Two Moves</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Undo Move</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Skasuj x0</source>
        <translation>Delete x0</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Black</translation>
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
        <translation>One more draw, at the best odds</translation>
    </message>
    <message>
        <source>Bonus: zmień nadchodzące kolory</source>
        <translation>Bonus: change the coming colours</translation>
    </message>
    <message>
        <source>Bonus: dwa ruchy bez nowych kulek</source>
        <translation>Bonus: two moves without new balls</translation>
    </message>
    <message>
        <source>Bonus: cofnij ostatni ruch</source>
        <translation>Bonus: undo the last move</translation>
    </message>
    <message>
        <source>Bonus: usuń kulki jednego koloru</source>
        <translation>Bonus: remove the balls of one colour</translation>
    </message>
    <message>
        <source>Trzy kasowania dowolnej kulki</source>
        <translation>Three deletions of any ball</translation>
    </message>
    <message>
        <source>Punkty razy 3 przez 3:00</source>
        <translation>Points times 3 for 3:00</translation>
    </message>
    <message>
        <source>4 kulki wystarczą przez 0:30</source>
        <translation>4 balls are enough for 0:30</translation>
    </message>
    <message>
        <source>Czarne kulki jeszcze przez 3:00</source>
        <translation>Black balls for 3:00 more</translation>
    </message>
    <message>
        <source>Wszystkie bonusy przepadły</source>
        <translation>All bonuses are gone</translation>
    </message>
    <message>
        <source>Trzy nowe kulki na planszy</source>
        <translation>Three new balls on the board</translation>
    </message>
    <message>
        <source>Koniec gry za 3:00</source>
        <translation>The game ends in 3:00</translation>
    </message>
    <message>
        <source>Wynik podwojony</source>
        <translation>Score doubled</translation>
    </message>
    <message>
        <source>Wynik o połowę mniejszy</source>
        <translation>Score halved</translation>
    </message>
    <message>
        <source>Wynik wyzerowany</source>
        <translation>Score back to zero</translation>
    </message>
    <message>
        <source>Punkty dla Ciebie</source>
        <translation>Points for you</translation>
    </message>
    <message>
        <source>Punkty stracone</source>
        <translation>Points lost</translation>
    </message>
    <message>
        <source>Lista Online niedostępna</source>
        <translation>Online list offline</translation>
    </message>
    <message>
        <source>Koniec czasu!</source>
        <translation>Time is up!</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Nowy rekord!</source>
        <translation>New best!</translation>
    </message>
    <message>
        <source>%1. miejsce w tabeli</source>
        <translation>Place %1 in the table</translation>
    </message>
</context>
<context>
    <name>KeyHelpPanel</name>
    <message>
        <source>Klawisze</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, F11 – pełny ekran, F – FPS</source>
        <translation>Keys: arrows – frame on the board, Space/Enter – click, Esc – hide the frame, Ctrl+N – new game, Ctrl+Q – quit, F11 – full screen, F – FPS</translation>
    </message>
    <message>
        <source>ramka na planszy</source>
        <translation>frame on the board</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>kliknięcie</source>
        <translation>click</translation>
    </message>
    <message>
        <source>ukryj ramkę</source>
        <translation>hide the frame</translation>
    </message>
    <message>
        <source>nowa gra</source>
        <translation>new game</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>full screen</translation>
    </message>
    <message>
        <source>, F1 lub przycisk ? – zasady gry</source>
        <translation>, F1 or the ? button – rules</translation>
    </message>
    <message>
        <source>zasady gry</source>
        <translation>rules</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Gratulacje!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Players online: </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Sending the scores failed - please try again later</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Scores sent - do you want to see the Top List?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>To send your scores you must hold the first place in your own game</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>Press &gt;OK&lt; if you want to delete all scores of the game!!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Press &gt;OK&lt; if you want to delete the scores of the game with this number of ball colours: </translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Zdjęcia PNG i JPEG</source>
        <translation>PNG and JPEG pictures</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień gry w pliku:
%1

Gra działa dalej, ale zmiany nie zostaną zapamiętane.</source>
        <translation>The game settings could not be saved in the file:
%1

The game goes on, but changes will not be remembered.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zdjęcia gracza:
%1

Gra działa dalej, ale zdjęcia nie zostaną zapamiętane.</source>
        <translation>The player&apos;s photo could not be saved:
%1

The game goes on, but photos will not be remembered.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć folderu danych gry:
%1

Gra działa dalej, ale zdjęcia graczy nie zostaną zapamiętane.</source>
        <translation>The game&apos;s data folder could not be created:
%1

The game goes on, but the players&apos; photos will not be remembered.</translation>
    </message>
    <message>
        <source>Poprzednie uruchomienie gry nie doszło do końca.

Gra ma teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy zechcesz.</source>
        <translation>The last start of the game did not finish.

The game now has its built-in look and balls. Your choice of skin and balls stays saved: choose them again in the settings when you like.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia:
%1

Gra pokazuje domyślny portret; plik zostaje bez zmian.</source>
        <translation>Could not read the photo:
%1

The game shows the default portrait; the file is left as it is.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać gry w pliku:
%1

Jeśli gra zamknie się teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik (na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.</source>
        <translation>Could not save the game to the file:
%1

If the game closes now, the game in progress and changed settings are lost. Free the file (for example, free disk space or restore write permission) and try again, or go back to the game: it stays in memory.</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Obejrzyj tę grę w przeglądarce</source>
        <translation>Watch this game in the browser</translation>
    </message>
    <message>
        <source>Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez serwer wyników.</source>
        <translation>Opens this result's replay, as the score server checked it, in your web browser.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Gość</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Gracz%1</source>
        <translation>Player%1</translation>
    </message>
</context>
<context>
    <name>SingleGame</name>
    <message>
        <source>Nie udało się założyć blokady gier zapisanych w folderze:
%1
(%2)

Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.</source>
        <translation>Could not lock the saved games in the folder:
%1
(%2)

The game runs, but a second start of the game will not be noticed.</translation>
    </message>
    <message>
        <source>Gry zapisane w folderze:
%1
są zajęte przez grę, która nie odpowiada na tym komputerze (może działa na innym komputerze).

Gra działa mimo to; gra zamknięta jako ostatnia zapisze swoją rozgrywkę.</source>
        <translation>The saved games in the folder:
%1
are held by a game that does not answer on this computer (it may run on another computer).

The game runs anyway; the game closed last keeps its game in progress.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>Start again!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>Your turn to play</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Change Player</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Hide, the boss is coming!</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Quit the game :-(</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Change the game settings</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zmień nadchodzące kolory!</source>
        <translation>Change the coming colours!</translation>
    </message>
    <message>
        <source>Wykonaj dwa ruchy!</source>
        <translation>Make two moves!</translation>
    </message>
    <message>
        <source>Cofnij ostatni ruch</source>
        <translation>Undo the last move</translation>
    </message>
    <message>
        <source>Usuń wszystkie kulki <byte value="xd"/>
o podanym kolorze z planszy!</source>
        <translation>Remove all balls <byte value="xd"/>
of the chosen colour from the board!</translation>
    </message>
    <message>
        <source>Skasuj jedną dowolną kulkę</source>
        <translation>Delete any one ball</translation>
    </message>
    <message>
        <source>Wszystkie zdobywane punkty mnożone przez 3!</source>
        <translation>All points scored are multiplied by 3!</translation>
    </message>
    <message>
        <source>4 kulki wystarczą do zniknięcia</source>
        <translation>4 balls are enough to vanish</translation>
    </message>
    <message>
        <source>Kulka &quot;czarna&quot; zastępuje<byte value="xd"/>
dowolną kulkę</source>
        <translation>The &quot;black&quot; ball stands in<byte value="xd"/>
for any ball</translation>
    </message>
    <message>
        <source>Zasady gry (F1)</source>
        <translation>Rules (F1)</translation>
    </message>
    <message>
        <source>Punkty: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Następna kulka %1: %2</source>
        <translation>Next ball %1: %2</translation>
    </message>
    <message>
        <source>Bonus losowy: %1</source>
        <translation>Random bonus: %1</translation>
    </message>
    <message>
        <source>Bomba, punkty bomby: %1</source>
        <translation>Bomb, bomb points: %1</translation>
    </message>
    <message>
        <source>Kolor do usunięcia: %1</source>
        <translation>Colour to remove: %1</translation>
    </message>
    <message>
        <source>Kolor bomby: %1</source>
        <translation>Bomb colour: %1</translation>
    </message>
    <message>
        <source>Wyniki online</source>
        <translation>Online scores</translation>
    </message>
    <message>
        <source>Wyniki wszystkich graczy</source>
        <translation>All players&apos; scores</translation>
    </message>
    <message>
        <source>Wyniki gracza %1</source>
        <translation>Scores of %1</translation>
    </message>
    <message>
        <source>Lista wyników</source>
        <translation>Score list</translation>
    </message>
    <message>
        <source>Koniec gry, wynik: %1.</source>
        <translation>Game over, score: %1.</translation>
    </message>
    <message>
        <source>Nowy najlepszy wynik!</source>
        <translation>New best result!</translation>
    </message>
    <message>
        <source>Wynik w tabeli.</source>
        <translation>The score enters the table.</translation>
    </message>
    <message>
        <source>Punkty: +%1</source>
        <translation>Points: +%1</translation>
    </message>
    <message>
        <source>Bonus losowy:<byte value="xd"/>
? małe szanse na dobry bonus<byte value="xd"/>
?? szanse 50/50<byte value="xd"/>
??? duże szanse na dobry bonus!</source>
        <translation>Random bonus:<byte value="xd"/>
? a small chance of a good bonus<byte value="xd"/>
?? a 50/50 chance<byte value="xd"/>
??? a good chance of a good bonus!</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany kolor!</source>
        <translation>Clear the drawn colour to the sides,<byte value="xd"/>
up and down!</translation>
    </message>
    <message>
        <source>Wszystkie bonusy!</source>
        <translation>All bonuses!</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Normal level (7 ball colours, bonuses)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Training level (5 ball colours, a 10-minute game)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Children&apos;s level (3 ball colours, no bonuses)</translation>
    </message>
    <message>
        <source>Zegar: %1</source>
        <translation>Clock: %1</translation>
    </message>
    <message>
        <source>Na poziomie dla dzieci nie ma bonusów.

Układaj linie z pięciu kulek tego samego koloru!</source>
        <translation>The children&apos;s level has no bonuses.

Line up five balls of the same colour!</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – About</translation>
    </message>
    <message>
        <source>Strona domowa gry</source>
        <translation>The game&apos;s home page</translation>
    </message>
    <message>
        <source>Otwiera stronę gry w przeglądarce</source>
        <translation>Opens the game&apos;s page in the browser</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>Jak wykonać ruch</source>
        <translation>How a move works</translation>
    </message>
    <message>
        <source>Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.</source>
        <translation>Click another ball to change your choice. A move that made no line brings new balls: the three balls of the preview drop into random empty cells.</translation>
    </message>
    <message>
        <source>Linie i punkty</source>
        <translation>Lines and points</translation>
    </message>
    <message>
        <source>Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 punkty: pięć kulek daje 10 punktów, sześć – 12.</source>
        <translation>Five or more balls of one colour in a row, a column or a diagonal vanish from the board when the moved ball completes the line. Every ball of the line is worth 2 points: five balls give 10 points, six give 12.</translation>
    </message>
    <message>
        <source>Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył linię, nie sprowadza nowych kulek.</source>
        <translation>If the moved ball completes several lines at once, the balls of all those lines count, and the moved ball itself counts once in each of them. A move that made a line brings no new balls.</translation>
    </message>
    <message>
        <source>Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje punktów.</source>
        <translation>A line made by dropping balls vanishes too (and may give a bonus), but it scores no points.</translation>
    </message>
    <message>
        <source>Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i sama zostaje na planszy, gdy linia znika.</source>
        <translation>The black ball matches every colour: it extends lines of all colours and stays on the board when the line vanishes.</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>The preview</translation>
    </message>
    <message>
        <source>Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.</source>
        <translation>The preview shows the three balls that drop after your next move without a line. You know their colours in advance; their places on the board are random. When fewer than three cells are free, the preview shows only as many balls as still fit.</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonuses</translation>
    </message>
    <message>
        <source>Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.</source>
        <translation>You earn bonuses by removing many balls with one move (the balls of all lines count together). An earned bonus lights up its button in the bonus panel; click the button to use it. The children&apos;s level has no bonuses.</translation>
    </message>
    <message>
        <source>Ile kulek – jaki bonus:</source>
        <translation>How many balls – which bonus:</translation>
    </message>
    <message>
        <source>5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; 10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.</source>
        <translation>5 – nothing; 6 – Random; 7 – Other Colours; 8 – Two Moves; 9 – Undo Move; 10 – Remove; 11 – Delete; 12 – x3; 13 – OOOO; 14 – Black; 15 – Random, Other Colours and Black; 16 – plus Two Moves, Undo Move and Remove; 17 – plus Delete; 18 – plus x3; 19 or more – the Super Bonus alone.</translation>
    </message>
    <message>
        <source>Losowy (?)</source>
        <translation>Random (?)</translation>
    </message>
    <message>
        <source>losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach kończy grę, jeśli następne losowanie go nie zatrzyma).</source>
        <translation>a draw. A click costs 3 bomb points (or as many as are left) and draws one outcome: a good one (a bonus, points, another ??? or cleared columns or rows) or a bad one (lost points, the end of all bonuses, extra balls, a filled board, a new game, or a clock that ends the game after 3 minutes unless the next draw stops it).</translation>
    </message>
    <message>
        <source>Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i 1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>The odds grow with the number of question marks: &quot;?&quot; gives a good outcome about once in five draws, &quot;??&quot; nearly every second time, &quot;???&quot; four times in five. A Random bonus earned by a line while you already hold one adds a question mark (three at most) and 1 bomb point. While the bomb is armed you cannot draw.</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Other Colours</translation>
    </message>
    <message>
        <source>losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.</source>
        <translation>draws new preview balls. No ball drops and the move does not pass.</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Two Moves</translation>
    </message>
    <message>
        <source>dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.</source>
        <translation>the next two drops of balls do not happen: you get two moves without new balls.</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Undo Move</translation>
    </message>
    <message>
        <source>cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. Cofnąć można tylko jeden ruch.</source>
        <translation>takes back the last move: the board, the preview, the points and the bonuses return to how they were before it. The bomb loses all its points, and Random goes back to a single &quot;?&quot;. Only one move can be undone.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje 10 punktów (x3 i OOOO je mnożą).</source>
        <translation>removes every ball of the colour shown beside the button from the board. Each one gives 10 points (x3 and OOOO multiply them).</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.</source>
        <translation>gives 3 deletions (their number stands beside the button). Click the button, then any ball, a black one too: it vanishes without points and without new balls. It works when at least two balls are on the board; a click on an empty cell uses nothing up.</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. Pozostały czas widać obok przycisku.</source>
        <translation>for 3 minutes all points for lines and for Remove are multiplied by 3. The time left shows beside the button.</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za Usuń są mnożone przez 2 (razem z x3 – przez 6).</source>
        <translation>for 30 seconds lines of four balls already vanish, and the points for lines and for Remove are multiplied by 2 (together with x3, by 6).</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.</source>
        <translation>the first and the third ball of the preview turn black and drop after your next move without a line. A black ball never stands next to another black one (diagonally neither); such a move is refused. After 3 minutes the black balls vanish without points.</translation>
    </message>
    <message>
        <source>Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie nic nie robi (poza sklepem).</source>
        <translation>The x3, OOOO and Black buttons only show that the bonus is running; clicking them does nothing (except in the shop).</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij Ruch, x3, Skasuj, OOOO, Usuń i Czarną.</source>
        <translation>gives everything at once: 9 bomb points, &quot;???&quot;, Other Colours, Two Moves, Undo Move, x3, Delete, OOOO, Remove and Black.</translation>
    </message>
    <message>
        <source>Bomba i sklep</source>
        <translation>The bomb and the shop</translation>
    </message>
    <message>
        <source>Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je na losowania (3 punkty), na wystrzały i w sklepie.</source>
        <translation>The number beside the bomb is its bomb points. You get them when a line gives you a Random bonus you already hold (1 point), and the Super Bonus sets them to 9. You spend them on draws (3 points), on shots and in the shop.</translation>
    </message>
    <message>
        <source>Uzbrojenie:</source>
        <translation>Arming:</translation>
    </message>
    <message>
        <source>pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, z kolorem poprzedniego losowania.</source>
        <translation>the first click on the bomb costs 1 point and draws a colour from the balls on the board (shown beside the bomb). With its last point the bomb arms for free, with the colour of the previous draw.</translation>
    </message>
    <message>
        <source>Wystrzał:</source>
        <translation>Shot:</translation>
    </message>
    <message>
        <source>kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał zabiera też Bonus Losowy.</source>
        <translation>click a cell on the board. The bomb removes the balls of the drawn colour in that cell and further on, step by step, to the right, to the left, up and down; it jumps over other balls. Each step costs 1 bomb point and gives 10 points. There are as many steps as points, but at most 4 (the middle of the board) to 8, depending on the cell. A shot also takes the Random bonus away.</translation>
    </message>
    <message>
        <source>Sklep:</source>
        <translation>Shop:</translation>
    </message>
    <message>
        <source>drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.</source>
        <translation>a second click on the armed bomb draws the colour again (for free) and opens the shop: the buttons of the bonuses you do not hold and can afford light up, and the pointer over the board turns into arrows. A click on such a button buys the bonus, closes the shop and disarms the bomb; the button&apos;s tooltip tells the price. A click on the board while the shop is open is a shot.</translation>
    </message>
    <message>
        <source>Ceny w punktach bomby:</source>
        <translation>Prices in bomb points:</translation>
    </message>
    <message>
        <source>Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super Bonusu kupić nie można.</source>
        <translation>Other Colours 10, Two Moves 11, Undo Move 12, Remove 13, Delete 14, x3 15, OOOO 16, Black 17. Arming has already cost 1 point: to buy Other Colours you need 11 points before the first click. Random, the bomb and the Super Bonus cannot be bought.</translation>
    </message>
    <message>
        <source>Poziomy i zegar</source>
        <translation>Levels and the clock</translation>
    </message>
    <message>
        <source>Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie gracza. Wybór poziomu zaczyna nową grę.</source>
        <translation>Choose the level with the three small level buttons in the game window or in the player window. Choosing a level starts a new game.</translation>
    </message>
    <message>
        <source>Normalny:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>7 kolorów kulek i wszystkie bonusy.</source>
        <translation>7 ball colours and all bonuses.</translation>
    </message>
    <message>
        <source>Treningowy:</source>
        <translation>Training:</translation>
    </message>
    <message>
        <source>Dla dzieci:</source>
        <translation>Children&apos;s:</translation>
    </message>
    <message>
        <source>3 kolory kulek, bez bonusów i bez zegara.</source>
        <translation>3 ball colours, no bonuses and no clock.</translation>
    </message>
    <message>
        <source>Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne losowanie go zatrzymuje.</source>
        <translation>At the normal level only a draw starts the clock (3 minutes); the next draw stops it.</translation>
    </message>
    <message>
        <source>Wyniki i lista Online</source>
        <translation>Scores and the Online list</translation>
    </message>
    <message>
        <source>Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które zajmuje teraz Twój wynik.</source>
        <translation>Beside the board is a list of ten results in one of three views, chosen with the buttons above it. The highlighted row shows the place your score takes right now.</translation>
    </message>
    <message>
        <source>Twoje imię:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech graczy ma własną tabelę i własną zapisaną grę.</source>
        <translation>your ten best results with their date and number of colours. Each of the four players has a table and a saved game of their own.</translation>
    </message>
    <message>
        <source>ALL:</source>
        <translation>ALL:</translation>
    </message>
    <message>
        <source>dziesięć najlepszych wyników wszystkich graczy tego komputera.</source>
        <translation>the ten best results of all players on this computer.</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie odpowiada, lista pokazuje widok ALL.</source>
        <translation>ten rows of the world list at your level around the place of your score, with country flags, and below the list the number of players online. When the server does not answer, the list shows the ALL view.</translation>
    </message>
    <message>
        <source>Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w ustawieniach, całe albo dla jednej liczby kolorów.</source>
        <translation>When a game ends (a new game started with the button too), a score better than one of your ten enters your table. You can clear the tables in the settings, all of them or for one number of colours.</translation>
    </message>
    <message>
        <source>Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.</source>
        <translation>A click on the list opens the world list for your country and level in the browser. The send button in the settings sends your best results to it: the first places of your table, one per level.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Strzałki</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>pokazują i przesuwają ramkę na planszy.</source>
        <translation>show and move the frame on the board.</translation>
    </message>
    <message>
        <source>Spacja, Enter</source>
        <translation>Space, Enter</translation>
    </message>
    <message>
        <source>klikają pole w ramce.</source>
        <translation>click the cell in the frame.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>ukrywa ramkę; w tym oknie zamyka okno.</source>
        <translation>hides the frame; in this window it closes the window.</translation>
    </message>
    <message>
        <source>F1, przycisk ?</source>
        <translation>F1, ? button</translation>
    </message>
    <message>
        <source>otwierają to okno z zasadami.</source>
        <translation>open this window with the rules.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>zaczyna nową grę.</source>
        <translation>starts a new game.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>zamyka grę.</source>
        <translation>closes the game.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>włącza i wyłącza pełny ekran.</source>
        <translation>switches full screen on and off.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>pokazuje liczbę klatek na sekundę.</source>
        <translation>shows the frames per second.</translation>
    </message>
    <message>
        <source>Marblix – Zasady gry</source>
        <translation>Marblix – Rules</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo długie, kręte drogi gra czasem odrzuca.</source>
        <translation>The board has 9 × 9 cells. Click a ball to select it (it starts to wobble), then click an empty cell. The ball travels there if a free path leads to it: up, down, left or right, never diagonally and never through other balls. When there is no path you hear the error sound and see a red mark on the cell and on the ball; the ball stays where it is and stays selected. The game sometimes refuses very long, winding paths.</translation>
    </message>
    <message>
        <source>Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart (Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.</source>
        <translation>The game ends when no empty cell is left on the board. The full board then stays for a moment with your score and its place in the table; a click, a key or four seconds start a new game. The Restart button (Ctrl+N) also starts a new game; when the game has points or bonuses, it asks first whether to end it.</translation>
    </message>
    <message>
        <source>5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje tylko punkt bomby.</source>
        <translation>5 ball colours and bonuses, and a game lasts 10 minutes. The clock in the window&apos;s top left corner counts down (it stands still while you read the rules), beeps during the last 10 seconds, and when the time is up the game ends. There are no draws here: a click on the Random button takes 3 bomb points and gives nothing, and a Random bonus earned by a line only adds a bomb point.</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Choose a Player</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Start! I want to play now!</translation>
    </message>
    <message>
        <source>Imię gracza</source>
        <translation>Player&apos;s name</translation>
    </message>
    <message>
        <source>Rok urodzenia</source>
        <translation>Year of birth</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Zdjęcie gracza</source>
        <translation>Player&apos;s photo</translation>
    </message>
    <message>
        <source>Kliknij, aby wybrać inne zdjęcie</source>
        <translation>Click to choose another photo</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zamknij i graj</source>
        <translation>Close and play</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Normal level (7 ball colours, bonuses)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Training level (5 ball colours, a 10-minute game)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Children&apos;s level (3 ball colours, no bonuses)</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Język:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Language of the game</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Marblix – Ustawienia</source>
        <translation>Marblix – Settings</translation>
    </message>
    <message>
        <source>Szybkość kulek</source>
        <translation>Ball speed</translation>
    </message>
    <message>
        <source>Wybierz kulki</source>
        <translation>Choose the balls</translation>
    </message>
    <message>
        <source>Wybierz skórkę</source>
        <translation>Choose the skin</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>BUILT-IN</translation>
    </message>
    <message>
        <source>Dźwięk włączony / wyłączony</source>
        <translation>Sound on / off</translation>
    </message>
    <message>
        <source>Włącz, jeśli znikające kulki migają</source>
        <translation>Switch on if vanishing balls flicker</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>Graphics Problem!</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 7 kolorów kulek</source>
        <translation>Delete the scores of the game with 7 ball colours</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 5 kolorów kulek</source>
        <translation>Delete the scores of the game with 5 ball colours</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 3 kolory kulek</source>
        <translation>Delete the scores of the game with 3 ball colours</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Delete all scores</translation>
    </message>
    <message>
        <source>Wyślij swoje najlepsze wyniki</source>
        <translation>Send your best scores</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>Send my scores to the Internet Top List!</translation>
    </message>
    <message>
        <source>O grze Marblix</source>
        <translation>About Marblix</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Hide, the boss is coming!</translation>
    </message>
    <message>
        <source>Gotowe - wracam do gry</source>
        <translation>Done - back to the game</translation>
    </message>
    <message>
        <source>Skórka &quot;%1&quot;, wiersz %2:
%3</source>
        <translation>Skin &quot;%1&quot;, line %2:
%3</translation>
    </message>
    <message>
        <source>Kulki</source>
        <translation>Balls</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Szybkość kulek: %1</source>
        <translation>Ball speed: %1</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nie kasuj</source>
        <translation>Keep them</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?</source>
        <translation>Delete %1&apos;s scores of the normal level (7 ball colours)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?</source>
        <translation>Delete %1&apos;s scores of the training level (5 ball colours)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?</source>
        <translation>Delete %1&apos;s scores of the children&apos;s level (3 ball colours)?</translation>
    </message>
    <message>
        <source>Skasować wszystkie wyniki gracza %1?</source>
        <translation>Delete all of %1&apos;s scores?</translation>
    </message>
    <message>
        <source>Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich poziomów. Tego nie da się cofnąć.</source>
        <translation>The whole table of the ten best results goes, for every level. This cannot be undone.</translation>
    </message>
    <message>
        <source>Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.</source>
        <translation>The scores of the other levels stay. This cannot be undone.</translation>
    </message>
</context>
</TS>
