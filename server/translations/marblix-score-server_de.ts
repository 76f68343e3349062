<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pl_PL">
<context>
    <name>HttpFront</name>
    <message>
        <source>Za duże nagłówki żądania.</source>
        <translation>Anfrage-Header zu groß.</translation>
    </message>
    <message>
        <source>Niepoprawne żądanie HTTP.</source>
        <translation>Fehlerhafte HTTP-Anfrage.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Die gesendeten Daten sind zu groß (höchstens 512 KB).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo przeciążony. Spróbuj ponownie później.</source>
        <translation>Der Ergebnisserver ist gerade überlastet. Bitte versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Der Ergebnisserver ist gerade nicht erreichbar. Bitte versuche es später noch einmal.</translation>
    </message>
</context>
<context>
    <name>ReplayPage</name>
    <message>
        <source>Ta gra nie ma sprawdzonej powtórki.</source>
        <translation>Dieses Spiel hat keine geprüfte Aufzeichnung.</translation>
    </message>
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
        <source>Losowy</source>
        <translation>Zufall</translation>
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
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>Marblix – powtórka gry</source>
        <translation>Marblix – Aufzeichnung des Spiels</translation>
    </message>
    <message>
        <source>Powtórka gry</source>
        <translation>Aufzeichnung des Spiels</translation>
    </message>
    <message>
        <source>Poziom: %1, punkty: %2</source>
        <translation>Stufe: %1, Punkte: %2</translation>
    </message>
    <message>
        <source>Ruch %1 z %2, punkty: %3</source>
        <translation>Zug %1 von %2, Punkte: %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Punkty bomby: %1</source>
        <translation>Bombenpunkte: %1</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Powtórka gry potrzebuje JavaScriptu.</source>
        <translation>Die Aufzeichnung des Spiels braucht JavaScript.</translation>
    </message>
    <message>
        <source>Następne kulki</source>
        <translation>Nächste Kugeln</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Boni</translation>
    </message>
    <message>
        <source>Poprzedni ruch</source>
        <translation>Vorheriger Zug</translation>
    </message>
    <message>
        <source>Następny ruch</source>
        <translation>Nächster Zug</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation>Zug</translation>
    </message>
</context>
<context>
    <name>ScoreRecord</name>
    <message>
        <source>rekord wyniku musi mieć 11 pól oddzielonych znakiem |</source>
        <translation>ein Ergebnisdatensatz muss 11 durch | getrennte Felder haben</translation>
    </message>
    <message>
        <source>wynik musi być nieujemną liczbą całkowitą</source>
        <translation>das Ergebnis muss eine nicht negative ganze Zahl sein</translation>
    </message>
    <message>
        <source>poziom gry nie zgadza się z liczbą kolorów kulek</source>
        <translation>die Spielstufe passt nicht zur Anzahl der Kugelfarben</translation>
    </message>
    <message>
        <source>nieobsługiwana wersja gry</source>
        <translation>nicht unterstützte Spielversion</translation>
    </message>
    <message>
        <source>nieznany kraj albo kod kraju niezgodny z jego nazwą</source>
        <translation>unbekanntes Land oder ein Ländercode, der nicht zu seinem Namen passt</translation>
    </message>
    <message>
        <source>imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>der Name des Spielers muss 1 bis 30 Zeichen in UTF-8 haben, davon sichtbare, ohne |, Steuerzeichen und Zeichen zum Wechsel der Schreibrichtung</translation>
    </message>
    <message>
        <source>rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>das Geburtsjahr darf höchstens 4 Zeichen in UTF-8 haben, ohne |, Steuerzeichen und Zeichen zum Wechsel der Schreibrichtung</translation>
    </message>
    <message>
        <source>liczby kontrolne nie zgadzają się z wynikiem</source>
        <translation>die Prüfzahlen passen nicht zum Ergebnis</translation>
    </message>
    <message>
        <source>zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)</source>
        <translation>das Foto muss hexadezimal geschrieben sein (eine gerade Anzahl der Ziffern 0-9, A-F)</translation>
    </message>
    <message>
        <source>zdjęcie nie jest obrazem JPEG</source>
        <translation>das Foto ist kein JPEG-Bild</translation>
    </message>
    <message>
        <source>zdjęcie jest większe niż 64 KB</source>
        <translation>das Foto ist größer als 64 KB</translation>
    </message>
    <message>
        <source>pole 10 rekordu musi być puste albo zawierać zapis gry</source>
        <translation>Feld 10 des Datensatzes muss leer sein oder eine Aufzeichnung des Spiels enthalten</translation>
    </message>
</context>
<context>
    <name>ScoreService</name>
    <message>
        <source>Niedozwolona metoda.</source>
        <translation>Methode nicht erlaubt.</translation>
    </message>
    <message>
        <source>Nieznany poziom gry.</source>
        <translation>Unbekannte Spielstufe.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Ungültige Computerkennung.</translation>
    </message>
    <message>
        <source>Nieznany kraj.</source>
        <translation>Unbekanntes Land.</translation>
    </message>
    <message>
        <source>Lista wyników jest chwilowo niedostępna.</source>
        <translation>Die Ergebnisliste ist gerade nicht verfügbar.</translation>
    </message>
    <message>
        <source>Nie ma takiej strony.</source>
        <translation>Diese Seite gibt es nicht.</translation>
    </message>
    <message>
        <source>Za dużo wysyłanych wyników. Spróbuj ponownie za minutę.</source>
        <translation>Zu viele gesendete Ergebnisse. Bitte versuche es in einer Minute noch einmal.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Die gesendeten Daten sind zu groß (höchstens 512 KB).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Der Ergebnisserver ist gerade nicht erreichbar. Bitte versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>Niepoprawny numer zdjęcia.</source>
        <translation>Ungültige Fotonummer.</translation>
    </message>
    <message>
        <source>Zdjęcie jest chwilowo niedostępne.</source>
        <translation>Das Foto ist gerade nicht verfügbar.</translation>
    </message>
    <message>
        <source>Nie ma takiego zdjęcia.</source>
        <translation>Dieses Foto gibt es nicht.</translation>
    </message>
    <message>
        <source>ten serwer przyjmuje tylko wyniki z powtórką gry</source>
        <translation>dieser Server nimmt nur Ergebnisse mit einer Aufzeichnung des Spiels an</translation>
    </message>
    <message>
        <source>Serwer wyników nie zdążył sprawdzić powtórki gry. Spróbuj ponownie później.</source>
        <translation>Der Ergebnisserver konnte die Aufzeichnung des Spiels nicht rechtzeitig prüfen. Bitte versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>powtórka gry jest uszkodzona</source>
        <translation>die Aufzeichnung des Spiels ist beschädigt</translation>
    </message>
    <message>
        <source>sprawdzenie powtórki gry trwałoby zbyt długo</source>
        <translation>die Prüfung der Aufzeichnung des Spiels würde zu lange dauern</translation>
    </message>
    <message>
        <source>powtórka gry nie zaczyna się od nowej gry</source>
        <translation>die Aufzeichnung des Spiels beginnt nicht mit einem neuen Spiel</translation>
    </message>
    <message>
        <source>powtórka gry zawiera ruch, którego gra nie przyjmuje</source>
        <translation>die Aufzeichnung des Spiels enthält einen Zug, den das Spiel nicht annimmt</translation>
    </message>
    <message>
        <source>powtórka gry nie kończy się razem z grą</source>
        <translation>die Aufzeichnung des Spiels endet nicht mit dem Spiel</translation>
    </message>
    <message>
        <source>powtórka gry daje inną liczbę punktów</source>
        <translation>die Aufzeichnung des Spiels ergibt eine andere Punktzahl</translation>
    </message>
    <message>
        <source>powtórka gry jest z innego poziomu</source>
        <translation>die Aufzeichnung des Spiels stammt von einer anderen Stufe</translation>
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
        <translation>7 Kugelfarben, Boni</translation>
    </message>
    <message>
        <source>Treningowy</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>5 kolorów kulek, 10 minut</source>
        <translation>5 Kugelfarben, 10 Minuten</translation>
    </message>
    <message>
        <source>Dla dzieci</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>3 kolory kulek</source>
        <translation>3 Kugelfarben</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>rocznik %1</source>
        <translation>Jahrgang %1</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników gry Marblix: najlepsi gracze świata i każdego kraju na trzech poziomach gry.</source>
        <translation>Die Weltliste der besten Ergebnisse von Marblix: die besten Spieler der Welt und jedes Landes auf den drei Spielstufen.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników</source>
        <translation>Weltliste der besten Ergebnisse</translation>
    </message>
    <message>
        <source>Liczba osób online: %1</source>
        <translation>Spieler online: %1</translation>
    </message>
    <message>
        <source>Marblix – światowa lista wyników</source>
        <translation>Marblix – Weltliste der Ergebnisse</translation>
    </message>
    <message>
        <source>Poziomy gry</source>
        <translation>Spielstufen</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Świat</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>najlepsza setka</source>
        <translation>die besten hundert</translation>
    </message>
    <message>
        <source>Nikt jeszcze nie wysłał wyniku na tym poziomie. Twój może być pierwszy!</source>
        <translation>Auf dieser Stufe hat noch niemand ein Ergebnis gesendet. Deins könnte das erste sein!</translation>
    </message>
    <message>
        <source>najlepsi w kraju</source>
        <translation>die Besten im Land</translation>
    </message>
    <message>
        <source>Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie.</source>
        <translation>Aus diesem Land hat auf dieser Stufe noch niemand ein Ergebnis gesendet.</translation>
    </message>
    <message>
        <source>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego gracza na każdym poziomie.</source>
        <translation>Ergebnisse sendet das Spiel Marblix: Einstellungen → „Meine Ergebnisse an die Internet-Top-Liste senden!“. Es zählt das beste Ergebnis jedes Spielers auf jeder Stufe.</translation>
    </message>
    <message>
        <source>Marblix – błąd %1</source>
        <translation>Marblix – Fehler %1</translation>
    </message>
    <message>
        <source>Błąd %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Przejdź do listy wyników</source>
        <translation>Zur Ergebnisliste</translation>
    </message>
    <message>
        <source>sprawdzony</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>Obejrzyj grę</source>
        <translation>Spiel ansehen</translation>
    </message>
</context>
<context>
    <name>UploadForm</name>
    <message>
        <source>Niepoprawnie zapisane dane formularza.</source>
        <translation>Fehlerhaft geschriebene Formulardaten.</translation>
    </message>
    <message>
        <source>Niepoprawnie zakodowane dane formularza.</source>
        <translation>Fehlerhaft kodierte Formulardaten.</translation>
    </message>
    <message>
        <source>Nieznane pole w przesłanych danych.</source>
        <translation>Unbekanntes Feld in den gesendeten Daten.</translation>
    </message>
    <message>
        <source>Pole %1 występuje więcej niż raz.</source>
        <translation>Das Feld %1 kommt mehr als einmal vor.</translation>
    </message>
    <message>
        <source>Brak identyfikatora komputera (pole mac).</source>
        <translation>Die Computerkennung (Feld mac) fehlt.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Ungültige Computerkennung.</translation>
    </message>
    <message>
        <source>Odrzucono wynik %1 (%2 kolorów kulek): %3.</source>
        <translation>Ergebnis %1 (Kugelfarben: %2) abgelehnt: %3.</translation>
    </message>
    <message>
        <source>Brak wyników do wysłania.</source>
        <translation>Keine Ergebnisse zum Senden.</translation>
    </message>
</context>
</TS>
