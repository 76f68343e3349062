<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
<context>
    <name>HttpFront</name>
    <message>
        <source>Za duże nagłówki żądania.</source>
        <translation>Request headers too large.</translation>
    </message>
    <message>
        <source>Niepoprawne żądanie HTTP.</source>
        <translation>Malformed HTTP request.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>The data sent is too large (512 KB at most).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo przeciążony. Spróbuj ponownie później.</source>
        <translation>The score server is busy right now. Please try again later.</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>The score server is unavailable right now. Please try again later.</translation>
    </message>
</context>
<context>
    <name>ReplayPage</name>
    <message>
        <source>Ta gra nie ma sprawdzonej powtórki.</source>
        <translation>This game has no verified replay.</translation>
    </message>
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
        <source>Losowy</source>
        <translation>Random</translation>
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
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>Marblix – powtórka gry</source>
        <translation>Marblix – game replay</translation>
    </message>
    <message>
        <source>Powtórka gry</source>
        <translation>Game replay</translation>
    </message>
    <message>
        <source>Poziom: %1, punkty: %2</source>
        <translation>Level: %1, score: %2</translation>
    </message>
    <message>
        <source>Ruch %1 z %2, punkty: %3</source>
        <translation>Move %1 of %2, score: %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Punkty bomby: %1</source>
        <translation>Bomb points: %1</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Powtórka gry potrzebuje JavaScriptu.</source>
        <translation>The game replay needs JavaScript.</translation>
    </message>
    <message>
        <source>Następne kulki</source>
        <translation>Next balls</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonuses</translation>
    </message>
    <message>
        <source>Poprzedni ruch</source>
        <translation>Previous move</translation>
    </message>
    <message>
        <source>Następny ruch</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>ScoreRecord</name>
    <message>
        <source>rekord wyniku musi mieć 11 pól oddzielonych znakiem |</source>
        <translation>a score record must have 11 fields separated by |</translation>
    </message>
    <message>
        <source>wynik musi być nieujemną liczbą całkowitą</source>
        <translation>the score must be a whole number, not negative</translation>
    </message>
    <message>
        <source>poziom gry nie zgadza się z liczbą kolorów kulek</source>
        <translation>the game level does not match the number of ball colours</translation>
    </message>
    <message>
        <source>nieobsługiwana wersja gry</source>
        <translation>game version not supported</translation>
    </message>
    <message>
        <source>nieznany kraj albo kod kraju niezgodny z jego nazwą</source>
        <translation>unknown country, or a country code that does not match its name</translation>
    </message>
    <message>
        <source>imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>the player&apos;s name must have 1 to 30 characters in UTF-8, some of them visible, without |, control characters or text direction characters</translation>
    </message>
    <message>
        <source>rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>the year of birth may have at most 4 characters in UTF-8, without |, control characters or text direction characters</translation>
    </message>
    <message>
        <source>liczby kontrolne nie zgadzają się z wynikiem</source>
        <translation>the check numbers do not match the score</translation>
    </message>
    <message>
        <source>pole 10 rekordu musi być puste albo zawierać zapis gry</source>
        <translation>field 10 of the record must be empty or hold the game&apos;s replay</translation>
    </message>
    <message>
        <source>zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)</source>
        <translation>the photo must be written in hexadecimal (an even number of digits 0-9, A-F)</translation>
    </message>
    <message>
        <source>zdjęcie nie jest obrazem JPEG</source>
        <translation>the photo is not a JPEG picture</translation>
    </message>
    <message>
        <source>zdjęcie jest większe niż 64 KB</source>
        <translation>the photo is larger than 64 KB</translation>
    </message>
</context>
<context>
    <name>ScoreService</name>
    <message>
        <source>Niedozwolona metoda.</source>
        <translation>Method not allowed.</translation>
    </message>
    <message>
        <source>Nieznany poziom gry.</source>
        <translation>Unknown game level.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Invalid computer identifier.</translation>
    </message>
    <message>
        <source>Nieznany kraj.</source>
        <translation>Unknown country.</translation>
    </message>
    <message>
        <source>Lista wyników jest chwilowo niedostępna.</source>
        <translation>The score list is unavailable right now.</translation>
    </message>
    <message>
        <source>Nie ma takiej strony.</source>
        <translation>No such page.</translation>
    </message>
    <message>
        <source>Za dużo wysyłanych wyników. Spróbuj ponownie za minutę.</source>
        <translation>Too many scores sent. Please try again in a minute.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>The data sent is too large (512 KB at most).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>The score server is unavailable right now. Please try again later.</translation>
    </message>
    <message>
        <source>Niepoprawny numer zdjęcia.</source>
        <translation>Invalid photo number.</translation>
    </message>
    <message>
        <source>Zdjęcie jest chwilowo niedostępne.</source>
        <translation>The photo is unavailable right now.</translation>
    </message>
    <message>
        <source>Nie ma takiego zdjęcia.</source>
        <translation>No such photo.</translation>
    </message>
    <message>
        <source>ten serwer przyjmuje tylko wyniki z powtórką gry</source>
        <translation>this server takes only results with the game&apos;s replay</translation>
    </message>
    <message>
        <source>Serwer wyników nie zdążył sprawdzić powtórki gry. Spróbuj ponownie później.</source>
        <translation>The score server could not check the game&apos;s replay in time. Try again later.</translation>
    </message>
    <message>
        <source>powtórka gry jest uszkodzona</source>
        <translation>the game&apos;s replay is damaged</translation>
    </message>
    <message>
        <source>sprawdzenie powtórki gry trwałoby zbyt długo</source>
        <translation>checking the game&apos;s replay would take too long</translation>
    </message>
    <message>
        <source>powtórka gry nie zaczyna się od nowej gry</source>
        <translation>the game&apos;s replay does not begin with a new game</translation>
    </message>
    <message>
        <source>powtórka gry zawiera ruch, którego gra nie przyjmuje</source>
        <translation>the game&apos;s replay holds a move the game does not take</translation>
    </message>
    <message>
        <source>powtórka gry nie kończy się razem z grą</source>
        <translation>the game&apos;s replay does not end with the game</translation>
    </message>
    <message>
        <source>powtórka gry daje inną liczbę punktów</source>
        <translation>the game&apos;s replay scores other points</translation>
    </message>
    <message>
        <source>powtórka gry jest z innego poziomu</source>
        <translation>the game&apos;s replay is of another level</translation>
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
        <translation>7 ball colours, bonuses</translation>
    </message>
    <message>
        <source>Treningowy</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>5 kolorów kulek, 10 minut</source>
        <translation>5 ball colours, 10 minutes</translation>
    </message>
    <message>
        <source>Dla dzieci</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>3 kolory kulek</source>
        <translation>3 ball colours</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Country</translation>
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
        <translation>born %1</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników</source>
        <translation>World list of the best scores</translation>
    </message>
    <message>
        <source>Liczba osób online: %1</source>
        <translation>Players online: %1</translation>
    </message>
    <message>
        <source>Marblix – światowa lista wyników</source>
        <translation>Marblix – world score list</translation>
    </message>
    <message>
        <source>Poziomy gry</source>
        <translation>Game levels</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Świat</source>
        <translation>World</translation>
    </message>
    <message>
        <source>najlepsza setka</source>
        <translation>top hundred</translation>
    </message>
    <message>
        <source>Nikt jeszcze nie wysłał wyniku na tym poziomie. Twój może być pierwszy!</source>
        <translation>Nobody has sent a score at this level yet. Yours could be the first!</translation>
    </message>
    <message>
        <source>najlepsi w kraju</source>
        <translation>best in the country</translation>
    </message>
    <message>
        <source>Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie.</source>
        <translation>Nobody from this country has sent a score at this level yet.</translation>
    </message>
    <message>
        <source>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego gracza na każdym poziomie.</source>
        <translation>Scores are sent by the Marblix game: Settings → “Send my scores to the Internet Top List!”. Each player&apos;s best score at each level counts.</translation>
    </message>
    <message>
        <source>Marblix – błąd %1</source>
        <translation>Marblix – error %1</translation>
    </message>
    <message>
        <source>Błąd %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Przejdź do listy wyników</source>
        <translation>Go to the score list</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników gry Marblix: najlepsi gracze świata i każdego kraju na trzech poziomach gry.</source>
        <translation>The world high-score list of Marblix: the best players of the world and of every country on the game&apos;s three levels.</translation>
    </message>
    <message>
        <source>sprawdzony</source>
        <translation>verified</translation>
    </message>
    <message>
        <source>Obejrzyj grę</source>
        <translation>Watch the game</translation>
    </message>
</context>
<context>
    <name>UploadForm</name>
    <message>
        <source>Niepoprawnie zapisane dane formularza.</source>
        <translation>Badly written form data.</translation>
    </message>
    <message>
        <source>Niepoprawnie zakodowane dane formularza.</source>
        <translation>Badly encoded form data.</translation>
    </message>
    <message>
        <source>Nieznane pole w przesłanych danych.</source>
        <translation>Unknown field in the data sent.</translation>
    </message>
    <message>
        <source>Pole %1 występuje więcej niż raz.</source>
        <translation>Field %1 occurs more than once.</translation>
    </message>
    <message>
        <source>Brak identyfikatora komputera (pole mac).</source>
        <translation>The computer identifier (field mac) is missing.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Invalid computer identifier.</translation>
    </message>
    <message>
        <source>Odrzucono wynik %1 (%2 kolorów kulek): %3.</source>
        <translation>Score %1 (%2 ball colours) refused: %3.</translation>
    </message>
    <message>
        <source>Brak wyników do wysłania.</source>
        <translation>No scores to send.</translation>
    </message>
</context>
</TS>
