<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="pl_PL">
<context>
    <name>HttpFront</name>
    <message>
        <source>Za duże nagłówki żądania.</source>
        <translation>Příliš velké hlavičky požadavku.</translation>
    </message>
    <message>
        <source>Niepoprawne żądanie HTTP.</source>
        <translation>Chybný požadavek HTTP.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Odeslaná data jsou příliš velká (nejvýš 512 KB).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo przeciążony. Spróbuj ponownie później.</source>
        <translation>Server výsledků je právě přetížený. Zkus to prosím později.</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Server výsledků je právě nedostupný. Zkus to prosím později.</translation>
    </message>
</context>
<context>
    <name>ReplayPage</name>
    <message>
        <source>Ta gra nie ma sprawdzonej powtórki.</source>
        <translation>Tato hra nemá ověřený záznam.</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>prázdné pole</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>červená kulička</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>zelená kulička</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>modrá kulička</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>žlutá kulička</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>fialová kulička</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>tyrkysová kulička</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>bílá kulička</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>černá kulička</translation>
    </message>
    <message>
        <source>Losowy</source>
        <translation>Náhoda</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Jiné barvy</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Dva tahy</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Smazat</translation>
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
        <translation>Černá</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>Marblix – powtórka gry</source>
        <translation>Marblix – záznam hry</translation>
    </message>
    <message>
        <source>Powtórka gry</source>
        <translation>Záznam hry</translation>
    </message>
    <message>
        <source>Poziom: %1, punkty: %2</source>
        <translation>Úroveň: %1, body: %2</translation>
    </message>
    <message>
        <source>Ruch %1 z %2, punkty: %3</source>
        <translation>Tah %1 z %2, body: %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Punkty bomby: %1</source>
        <translation>Body bomby: %1</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Powtórka gry potrzebuje JavaScriptu.</source>
        <translation>Záznam hry potřebuje JavaScript.</translation>
    </message>
    <message>
        <source>Następne kulki</source>
        <translation>Další kuličky</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonusy</translation>
    </message>
    <message>
        <source>Poprzedni ruch</source>
        <translation>Předchozí tah</translation>
    </message>
    <message>
        <source>Następny ruch</source>
        <translation>Další tah</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation>Tah</translation>
    </message>
</context>
<context>
    <name>ScoreRecord</name>
    <message>
        <source>rekord wyniku musi mieć 11 pól oddzielonych znakiem |</source>
        <translation>záznam výsledku musí mít 11 polí oddělených znakem |</translation>
    </message>
    <message>
        <source>wynik musi być nieujemną liczbą całkowitą</source>
        <translation>výsledek musí být nezáporné celé číslo</translation>
    </message>
    <message>
        <source>poziom gry nie zgadza się z liczbą kolorów kulek</source>
        <translation>úroveň hry neodpovídá počtu barev kuliček</translation>
    </message>
    <message>
        <source>nieobsługiwana wersja gry</source>
        <translation>nepodporovaná verze hry</translation>
    </message>
    <message>
        <source>nieznany kraj albo kod kraju niezgodny z jego nazwą</source>
        <translation>neznámá země nebo kód země, který neodpovídá jejímu názvu</translation>
    </message>
    <message>
        <source>imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>jméno hráče musí mít 1 až 30 znaků v UTF-8, z toho viditelné, bez znaku |, řídicích znaků a znaků změny směru textu</translation>
    </message>
    <message>
        <source>rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>rok narození může mít nejvýš 4 znaky v UTF-8, bez znaku |, řídicích znaků a znaků změny směru textu</translation>
    </message>
    <message>
        <source>liczby kontrolne nie zgadzają się z wynikiem</source>
        <translation>kontrolní čísla neodpovídají výsledku</translation>
    </message>
    <message>
        <source>zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)</source>
        <translation>fotka musí být zapsaná šestnáctkově (sudý počet číslic 0-9, A-F)</translation>
    </message>
    <message>
        <source>zdjęcie nie jest obrazem JPEG</source>
        <translation>fotka není obrázek JPEG</translation>
    </message>
    <message>
        <source>zdjęcie jest większe niż 64 KB</source>
        <translation>fotka je větší než 64 KB</translation>
    </message>
    <message>
        <source>pole 10 rekordu musi być puste albo zawierać zapis gry</source>
        <translation>pole 10 záznamu musí být prázdné nebo obsahovat záznam hry</translation>
    </message>
</context>
<context>
    <name>ScoreService</name>
    <message>
        <source>Niedozwolona metoda.</source>
        <translation>Nepovolená metoda.</translation>
    </message>
    <message>
        <source>Nieznany poziom gry.</source>
        <translation>Neznámá úroveň hry.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Neplatný identifikátor počítače.</translation>
    </message>
    <message>
        <source>Nieznany kraj.</source>
        <translation>Neznámá země.</translation>
    </message>
    <message>
        <source>Lista wyników jest chwilowo niedostępna.</source>
        <translation>Seznam výsledků je právě nedostupný.</translation>
    </message>
    <message>
        <source>Nie ma takiej strony.</source>
        <translation>Taková stránka neexistuje.</translation>
    </message>
    <message>
        <source>Za dużo wysyłanych wyników. Spróbuj ponownie za minutę.</source>
        <translation>Příliš mnoho odeslaných výsledků. Zkus to prosím znovu za minutu.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Odeslaná data jsou příliš velká (nejvýš 512 KB).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Server výsledků je právě nedostupný. Zkus to prosím později.</translation>
    </message>
    <message>
        <source>Niepoprawny numer zdjęcia.</source>
        <translation>Neplatné číslo fotky.</translation>
    </message>
    <message>
        <source>Zdjęcie jest chwilowo niedostępne.</source>
        <translation>Fotka je právě nedostupná.</translation>
    </message>
    <message>
        <source>Nie ma takiego zdjęcia.</source>
        <translation>Taková fotka neexistuje.</translation>
    </message>
    <message>
        <source>ten serwer przyjmuje tylko wyniki z powtórką gry</source>
        <translation>tento server přijímá jen výsledky se záznamem hry</translation>
    </message>
    <message>
        <source>Serwer wyników nie zdążył sprawdzić powtórki gry. Spróbuj ponownie później.</source>
        <translation>Server výsledků nestihl ověřit záznam hry. Zkus to prosím později.</translation>
    </message>
    <message>
        <source>powtórka gry jest uszkodzona</source>
        <translation>záznam hry je poškozený</translation>
    </message>
    <message>
        <source>sprawdzenie powtórki gry trwałoby zbyt długo</source>
        <translation>ověření záznamu hry by trvalo příliš dlouho</translation>
    </message>
    <message>
        <source>powtórka gry nie zaczyna się od nowej gry</source>
        <translation>záznam hry nezačíná novou hrou</translation>
    </message>
    <message>
        <source>powtórka gry zawiera ruch, którego gra nie przyjmuje</source>
        <translation>záznam hry obsahuje tah, který hra nepřijímá</translation>
    </message>
    <message>
        <source>powtórka gry nie kończy się razem z grą</source>
        <translation>záznam hry nekončí spolu s hrou</translation>
    </message>
    <message>
        <source>powtórka gry daje inną liczbę punktów</source>
        <translation>záznam hry dává jiný počet bodů</translation>
    </message>
    <message>
        <source>powtórka gry jest z innego poziomu</source>
        <translation>záznam hry je z jiné úrovně</translation>
    </message>
</context>
<context>
    <name>TopListPage</name>
    <message>
        <source>Normalny</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>7 kolorów kulek, bonusy</source>
        <translation>7 barev kuliček, bonusy</translation>
    </message>
    <message>
        <source>Treningowy</source>
        <translation>Tréninková</translation>
    </message>
    <message>
        <source>5 kolorów kulek, 10 minut</source>
        <translation>5 barev kuliček, 10 minut</translation>
    </message>
    <message>
        <source>Dla dzieci</source>
        <translation>Pro děti</translation>
    </message>
    <message>
        <source>3 kolory kulek</source>
        <translation>3 barvy kuliček</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>rocznik %1</source>
        <translation>ročník %1</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników gry Marblix: najlepsi gracze świata i każdego kraju na trzech poziomach gry.</source>
        <translation>Světový žebříček nejlepších výsledků hry Marblix: nejlepší hráči světa i každé země na třech úrovních hry.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników</source>
        <translation>Světový žebříček nejlepších výsledků</translation>
    </message>
    <message>
        <source>Liczba osób online: %1</source>
        <translation>Hráčů online: %1</translation>
    </message>
    <message>
        <source>Marblix – światowa lista wyników</source>
        <translation>Marblix – světový žebříček výsledků</translation>
    </message>
    <message>
        <source>Poziomy gry</source>
        <translation>Úrovně hry</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Świat</source>
        <translation>Svět</translation>
    </message>
    <message>
        <source>najlepsza setka</source>
        <translation>nejlepší stovka</translation>
    </message>
    <message>
        <source>Nikt jeszcze nie wysłał wyniku na tym poziomie. Twój może być pierwszy!</source>
        <translation>Na této úrovni ještě nikdo neodeslal výsledek. Tvůj může být první!</translation>
    </message>
    <message>
        <source>najlepsi w kraju</source>
        <translation>nejlepší v zemi</translation>
    </message>
    <message>
        <source>Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie.</source>
        <translation>Z této země ještě nikdo na této úrovni neodeslal výsledek.</translation>
    </message>
    <message>
        <source>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego gracza na każdym poziomie.</source>
        <translation>Výsledky odesílá hra Marblix: Nastavení → „Odeslat mé výsledky na internetový Top List!“. Počítá se nejlepší výsledek každého hráče na každé úrovni.</translation>
    </message>
    <message>
        <source>Marblix – błąd %1</source>
        <translation>Marblix – chyba %1</translation>
    </message>
    <message>
        <source>Błąd %1</source>
        <translation>Chyba %1</translation>
    </message>
    <message>
        <source>Przejdź do listy wyników</source>
        <translation>Přejít na žebříček výsledků</translation>
    </message>
    <message>
        <source>sprawdzony</source>
        <translation>ověřený</translation>
    </message>
    <message>
        <source>Obejrzyj grę</source>
        <translation>Podívat se na hru</translation>
    </message>
</context>
<context>
    <name>UploadForm</name>
    <message>
        <source>Niepoprawnie zapisane dane formularza.</source>
        <translation>Chybně zapsaná data formuláře.</translation>
    </message>
    <message>
        <source>Niepoprawnie zakodowane dane formularza.</source>
        <translation>Chybně zakódovaná data formuláře.</translation>
    </message>
    <message>
        <source>Nieznane pole w przesłanych danych.</source>
        <translation>Neznámé pole v odeslaných datech.</translation>
    </message>
    <message>
        <source>Pole %1 występuje więcej niż raz.</source>
        <translation>Pole %1 se vyskytuje víckrát.</translation>
    </message>
    <message>
        <source>Brak identyfikatora komputera (pole mac).</source>
        <translation>Chybí identifikátor počítače (pole mac).</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Neplatný identifikátor počítače.</translation>
    </message>
    <message>
        <source>Odrzucono wynik %1 (%2 kolorów kulek): %3.</source>
        <translation>Výsledek %1 (barvy kuliček: %2) odmítnut: %3.</translation>
    </message>
    <message>
        <source>Brak wyników do wysłania.</source>
        <translation>Žádné výsledky k odeslání.</translation>
    </message>
</context>
</TS>
