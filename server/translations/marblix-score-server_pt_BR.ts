<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pl_PL">
<context>
    <name>HttpFront</name>
    <message>
        <source>Za duże nagłówki żądania.</source>
        <translation>Cabeçalhos da requisição grandes demais.</translation>
    </message>
    <message>
        <source>Niepoprawne żądanie HTTP.</source>
        <translation>Requisição HTTP malformada.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Os dados enviados são grandes demais (no máximo 512 KB).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo przeciążony. Spróbuj ponownie później.</source>
        <translation>O servidor de pontuações está sobrecarregado no momento. Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>O servidor de pontuações está indisponível no momento. Tente de novo mais tarde.</translation>
    </message>
</context>
<context>
    <name>ReplayPage</name>
    <message>
        <source>Ta gra nie ma sprawdzonej powtórki.</source>
        <translation>Este jogo não tem uma gravação verificada.</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>casa vazia</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>bola vermelha</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>bola verde</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>bola amarela</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>bola roxa</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>bola turquesa</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>bola branca</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>bola preta</translation>
    </message>
    <message>
        <source>Losowy</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Outras cores</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Duas jogadas</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Apagar</translation>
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
        <translation>Preta</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>Marblix – powtórka gry</source>
        <translation>Marblix – gravação do jogo</translation>
    </message>
    <message>
        <source>Powtórka gry</source>
        <translation>Gravação do jogo</translation>
    </message>
    <message>
        <source>Poziom: %1, punkty: %2</source>
        <translation>Nível: %1, pontos: %2</translation>
    </message>
    <message>
        <source>Ruch %1 z %2, punkty: %3</source>
        <translation>Jogada %1 de %2, pontos: %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Punkty bomby: %1</source>
        <translation>Pontos da bomba: %1</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Powtórka gry potrzebuje JavaScriptu.</source>
        <translation>A gravação do jogo precisa de JavaScript.</translation>
    </message>
    <message>
        <source>Następne kulki</source>
        <translation>Próximas bolas</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Poprzedni ruch</source>
        <translation>Jogada anterior</translation>
    </message>
    <message>
        <source>Następny ruch</source>
        <translation>Próxima jogada</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation>Jogada</translation>
    </message>
</context>
<context>
    <name>ScoreRecord</name>
    <message>
        <source>rekord wyniku musi mieć 11 pól oddzielonych znakiem |</source>
        <translation>um registro de pontuação precisa ter 11 campos separados por |</translation>
    </message>
    <message>
        <source>wynik musi być nieujemną liczbą całkowitą</source>
        <translation>a pontuação precisa ser um número inteiro não negativo</translation>
    </message>
    <message>
        <source>poziom gry nie zgadza się z liczbą kolorów kulek</source>
        <translation>o nível do jogo não combina com o número de cores de bolas</translation>
    </message>
    <message>
        <source>nieobsługiwana wersja gry</source>
        <translation>versão do jogo não suportada</translation>
    </message>
    <message>
        <source>nieznany kraj albo kod kraju niezgodny z jego nazwą</source>
        <translation>país desconhecido, ou um código de país que não combina com o nome</translation>
    </message>
    <message>
        <source>imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>o nome do jogador precisa ter de 1 a 30 caracteres em UTF-8, alguns visíveis, sem |, caracteres de controle ou caracteres de mudança de direção do texto</translation>
    </message>
    <message>
        <source>rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>o ano de nascimento pode ter no máximo 4 caracteres em UTF-8, sem |, caracteres de controle ou caracteres de mudança de direção do texto</translation>
    </message>
    <message>
        <source>liczby kontrolne nie zgadzają się z wynikiem</source>
        <translation>os números de verificação não combinam com a pontuação</translation>
    </message>
    <message>
        <source>zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)</source>
        <translation>a foto precisa estar escrita em hexadecimal (um número par de dígitos 0-9, A-F)</translation>
    </message>
    <message>
        <source>zdjęcie nie jest obrazem JPEG</source>
        <translation>a foto não é uma imagem JPEG</translation>
    </message>
    <message>
        <source>zdjęcie jest większe niż 64 KB</source>
        <translation>a foto é maior que 64 KB</translation>
    </message>
    <message>
        <source>pole 10 rekordu musi być puste albo zawierać zapis gry</source>
        <translation>o campo 10 do registro precisa estar vazio ou conter a gravação do jogo</translation>
    </message>
</context>
<context>
    <name>ScoreService</name>
    <message>
        <source>Niedozwolona metoda.</source>
        <translation>Método não permitido.</translation>
    </message>
    <message>
        <source>Nieznany poziom gry.</source>
        <translation>Nível de jogo desconhecido.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Identificador de computador inválido.</translation>
    </message>
    <message>
        <source>Nieznany kraj.</source>
        <translation>País desconhecido.</translation>
    </message>
    <message>
        <source>Lista wyników jest chwilowo niedostępna.</source>
        <translation>A lista de pontuações está indisponível no momento.</translation>
    </message>
    <message>
        <source>Nie ma takiej strony.</source>
        <translation>Esta página não existe.</translation>
    </message>
    <message>
        <source>Za dużo wysyłanych wyników. Spróbuj ponownie za minutę.</source>
        <translation>Pontuações demais enviadas. Tente de novo daqui a um minuto.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Os dados enviados são grandes demais (no máximo 512 KB).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>O servidor de pontuações está indisponível no momento. Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>Niepoprawny numer zdjęcia.</source>
        <translation>Número de foto inválido.</translation>
    </message>
    <message>
        <source>Zdjęcie jest chwilowo niedostępne.</source>
        <translation>A foto está indisponível no momento.</translation>
    </message>
    <message>
        <source>Nie ma takiego zdjęcia.</source>
        <translation>Esta foto não existe.</translation>
    </message>
    <message>
        <source>ten serwer przyjmuje tylko wyniki z powtórką gry</source>
        <translation>este servidor só aceita pontuações com a gravação do jogo</translation>
    </message>
    <message>
        <source>Serwer wyników nie zdążył sprawdzić powtórki gry. Spróbuj ponownie później.</source>
        <translation>O servidor de pontuações não conseguiu verificar a gravação do jogo a tempo. Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>powtórka gry jest uszkodzona</source>
        <translation>a gravação do jogo está danificada</translation>
    </message>
    <message>
        <source>sprawdzenie powtórki gry trwałoby zbyt długo</source>
        <translation>verificar a gravação do jogo levaria tempo demais</translation>
    </message>
    <message>
        <source>powtórka gry nie zaczyna się od nowej gry</source>
        <translation>a gravação do jogo não começa com um jogo novo</translation>
    </message>
    <message>
        <source>powtórka gry zawiera ruch, którego gra nie przyjmuje</source>
        <translation>a gravação do jogo contém uma jogada que o jogo não aceita</translation>
    </message>
    <message>
        <source>powtórka gry nie kończy się razem z grą</source>
        <translation>a gravação do jogo não termina junto com o jogo</translation>
    </message>
    <message>
        <source>powtórka gry daje inną liczbę punktów</source>
        <translation>a gravação do jogo dá outra quantidade de pontos</translation>
    </message>
    <message>
        <source>powtórka gry jest z innego poziomu</source>
        <translation>a gravação do jogo é de outro nível</translation>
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
        <translation>7 cores de bolas, bônus</translation>
    </message>
    <message>
        <source>Treningowy</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>5 kolorów kulek, 10 minut</source>
        <translation>5 cores de bolas, 10 minutos</translation>
    </message>
    <message>
        <source>Dla dzieci</source>
        <translation>Infantil</translation>
    </message>
    <message>
        <source>3 kolory kulek</source>
        <translation>3 cores de bolas</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>rocznik %1</source>
        <translation>nascido em %1</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników gry Marblix: najlepsi gracze świata i każdego kraju na trzech poziomach gry.</source>
        <translation>A lista mundial das melhores pontuações de Marblix: os melhores jogadores do mundo e de cada país nos três níveis do jogo.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników</source>
        <translation>Lista mundial das melhores pontuações</translation>
    </message>
    <message>
        <source>Liczba osób online: %1</source>
        <translation>Jogadores online: %1</translation>
    </message>
    <message>
        <source>Marblix – światowa lista wyników</source>
        <translation>Marblix – lista mundial de pontuações</translation>
    </message>
    <message>
        <source>Poziomy gry</source>
        <translation>Níveis do jogo</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Świat</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>najlepsza setka</source>
        <translation>os cem melhores</translation>
    </message>
    <message>
        <source>Nikt jeszcze nie wysłał wyniku na tym poziomie. Twój może być pierwszy!</source>
        <translation>Ninguém enviou uma pontuação neste nível ainda. A sua pode ser a primeira!</translation>
    </message>
    <message>
        <source>najlepsi w kraju</source>
        <translation>os melhores do país</translation>
    </message>
    <message>
        <source>Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie.</source>
        <translation>Ninguém deste país enviou uma pontuação neste nível ainda.</translation>
    </message>
    <message>
        <source>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego gracza na każdym poziomie.</source>
        <translation>As pontuações são enviadas pelo jogo Marblix: Configurações → &quot;Enviar minhas pontuações para a Top List da Internet!&quot;. Conta a melhor pontuação de cada jogador em cada nível.</translation>
    </message>
    <message>
        <source>Marblix – błąd %1</source>
        <translation>Marblix – erro %1</translation>
    </message>
    <message>
        <source>Błąd %1</source>
        <translation>Erro %1</translation>
    </message>
    <message>
        <source>Przejdź do listy wyników</source>
        <translation>Ir para a lista de pontuações</translation>
    </message>
    <message>
        <source>sprawdzony</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>Obejrzyj grę</source>
        <translation>Assistir ao jogo</translation>
    </message>
</context>
<context>
    <name>UploadForm</name>
    <message>
        <source>Niepoprawnie zapisane dane formularza.</source>
        <translation>Dados do formulário mal escritos.</translation>
    </message>
    <message>
        <source>Niepoprawnie zakodowane dane formularza.</source>
        <translation>Dados do formulário mal codificados.</translation>
    </message>
    <message>
        <source>Nieznane pole w przesłanych danych.</source>
        <translation>Campo desconhecido nos dados enviados.</translation>
    </message>
    <message>
        <source>Pole %1 występuje więcej niż raz.</source>
        <translation>O campo %1 aparece mais de uma vez.</translation>
    </message>
    <message>
        <source>Brak identyfikatora komputera (pole mac).</source>
        <translation>Falta o identificador do computador (campo mac).</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Identificador de computador inválido.</translation>
    </message>
    <message>
        <source>Odrzucono wynik %1 (%2 kolorów kulek): %3.</source>
        <translation>Pontuação %1 (cores de bolas: %2) recusada: %3.</translation>
    </message>
    <message>
        <source>Brak wyników do wysłania.</source>
        <translation>Nenhuma pontuação para enviar.</translation>
    </message>
</context>
</TS>
