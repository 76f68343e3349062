<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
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
        <source>Bonus Losowy:<byte value="xd"/>
? małe szanse na dobry Bonus<byte value="xd"/>
?? szanse 50/50<byte value="xd"/>
??? duże szanse na dobry Bonus!</source>
        <translation>Random Bonus:<byte value="xd"/>
? small chance of a good Bonus<byte value="xd"/>
?? chances 50/50<byte value="xd"/>
??? good chance of a good Bonus!</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany Kolor!</source>
        <translation>Clear the drawn Colour to the sides,<byte value="xd"/>
up and down!</translation>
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
        <source>Wszystkie Bonusy!</source>
        <translation>All Bonuses!</translation>
    </message>
    <message>
        <source>Poziom Normalny (7 kolorów kulek, Bonusy)</source>
        <translation>Normal Level (7 ball colours, Bonuses)</translation>
    </message>
    <message>
        <source>Poziom Treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Training Level (5 ball colours, a 10-minute game)</translation>
    </message>
    <message>
        <source>Poziom dla Dzieci (3 kolory Kulek, brak bonusów)</source>
        <translation>Children&apos;s Level (3 ball colours, no bonuses)</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – About</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Choose a Player</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)</source>
        <translation>JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Start! I want to play now!</translation>
    </message>
    <message>
        <source>Poziom Normalny (7 kolorów kulek, Bonusy)</source>
        <translation>Normal Level (7 ball colours, Bonuses)</translation>
    </message>
    <message>
        <source>Poziom Treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Training Level (5 ball colours, a 10-minute game)</translation>
    </message>
    <message>
        <source>Poziom dla Dzieci (3 kolory Kulek, brak bonusów)</source>
        <translation>Children&apos;s Level (3 ball colours, no bonuses)</translation>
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
</context>
</TS>
