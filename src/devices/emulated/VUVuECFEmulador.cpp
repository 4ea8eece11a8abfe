/*
 * Emulates a fiscal printer on an ordinary non-fiscal one: the counters, day totals, tables and
 * open coupon that a fiscal memory would hold live in members and are mirrored in an INI state
 * file. Ativar locks and loads that file, then opens a buffer file beside it and prints what an
 * interrupted document left there. A document gets its number and heading from IniciarDocumento,
 * which puts the body on disk before sending it to the device. Changes to the tables follow one
 * pattern: GuardarCopia takes a snapshot, the members change, SalvarEstado writes, and
 * FalhaAposImpressao restores the snapshot and throws if the write failed.
 */
#include "VUVuECFEmulador.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "framework/widgets/EventosMensagem.h"

#include <QFileInfo>
#include <QTextStream>

#include <cmath>

#include <unistd.h>

namespace tavoren {

namespace {

const QString kVariaveis = QStringLiteral("Variaveis");
const QString kImpressora = QStringLiteral("Impressora");
// Used to write and to read DiaMovimento, so a change here makes dates in existing state files
// unreadable and lerData falls back on its default.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
// End marker accepted when loading: a list of lines or a table stops at this value as well as at
// the first missing entry. Saving does not write it; surplus sections are erased instead.
const QString kFim = QStringLiteral("*FIM*");
const QString kVersao = QStringLiteral("0.9.0a");

// Pads with zeros but does not cut: digitos(7, 3) gives "007" and digitos(1234, 3) gives "1234".
QString digitos(int Valor, int Largura) { return QStringLiteral("%1").arg(Valor, Largura, 10, QLatin1Char('0')); }
// secao("Item_Cupom", 4, 3) gives "Item_Cupom004". The width is part of the section's name, so
// saving, loading and erasing must use the same one: 3 for the items, 2 for the other tables.
QString secao(const char* Nome, int Posicao, int Largura) { return QLatin1String(Nome) + digitos(Posicao, Largura); }

// The key's presence decides, not its content: a key that is there but empty gives an empty text,
// not the default.
QString lerTexto(const IniFile& Ini, const QString& Secao, const char* Chave, const QString& Padrao)
{
    return Ini.valueExists(Secao, QLatin1String(Chave)) ? Ini.readString(Secao, QLatin1String(Chave)) : Padrao;
}

// A missing, empty or malformed value gives the default, so a badly edited number in the file does
// not stop the load.
int lerInteiro(const IniFile& Ini, const QString& Secao, const char* Chave, int Padrao)
{
    bool ok = false;
    const int v = Ini.readString(Secao, QLatin1String(Chave)).trimmed().toInt(&ok);
    return ok ? v : Padrao;
}

double lerNumero(const IniFile& Ini, const QString& Secao, const char* Chave, double Padrao)
{
    // The conversion's result is not tested: v starts as the default and that is what comes back
    // when nothing is written over it.
    double v = Padrao;
    TryStrToFloat(Ini.readString(Secao, QLatin1String(Chave)).trimmed(), v);
    return v;
}

QDateTime lerData(const IniFile& Ini, const QString& Secao, const char* Chave, const QDateTime& Padrao)
{
    // Only the day is stored, so the time comes back as midnight. After a reload DiaMovimento is
    // therefore the start of its day, which the date check in IniciarDocumento relies on to accept
    // the rest of that same day.
    const QDate d = QDate::fromString(Ini.readString(Secao, QLatin1String(Chave)).trimmed(), kFormatoData);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : Padrao;
}

void gravar(IniFile& Ini, const QString& Secao, const char* Chave, const QString& Valor)
{
    Ini.writeString(Secao, QLatin1String(Chave), Valor);
}
void gravar(IniFile& Ini, const QString& Secao, const char* Chave, int Valor)
{
    Ini.writeString(Secao, QLatin1String(Chave), QString::number(Valor));
}
void gravar(IniFile& Ini, const QString& Secao, const char* Chave, double Valor)
{
    // The text must be one that TryStrToFloat accepts, since lerNumero reads it back that way.
    Ini.writeString(Secao, QLatin1String(Chave), FloatToStr(Valor));
}

// Erases the sections Nome + position from `Desde` on, for as long as they exist.
void apagarSeguintes(IniFile& Ini, const char* Nome, int Desde, int Largura)
{
    // With five items on disk and three left in memory, the call starts at 3, erases 003 and 004
    // and stops at the missing 005. Loading also stops at the first gap, so nothing beyond one
    // would be read anyway.
    for (int i = Desde; Ini.sectionExists(secao(Nome, i, Largura)); ++i)
        Ini.eraseSection(secao(Nome, i, Largura));
}

QStringList lerLinhas(const IniFile& Ini, const QString& Secao)
{
    // Reads LIN000, LIN001 and so on until a key is missing. An empty value is a blank line and is
    // kept; it does not end the list.
    QStringList l;
    for (int i = 0;; ++i) {
        const QString chave = QStringLiteral("LIN") + digitos(i, 3);
        if (!Ini.valueExists(Secao, chave))
            break;
        const QString v = Ini.readString(Secao, chave);
        if (v == kFim)
            break;
        l << v;
    }
    return l;
}

void gravarLinhas(IniFile& Ini, const QString& Secao, const QStringList& Linhas)
{
    // Lines from a longer former list are not removed here, so the caller erases the section
    // first.
    for (int i = 0; i < Linhas.size(); ++i)
        Ini.writeString(Secao, QStringLiteral("LIN") + digitos(i, 3), Linhas[i]);
}

} // namespace

// ---- construction -----------------------------------------------------------------------------------------------

TVUVuECFNaoFiscal::TVUVuECFNaoFiscal(TVUVuECF* o) : TVUVuECFClass(o)
{
    ModeloStr = QStringLiteral("NaoFiscal");
    Device()->HandShake = hsRTS_CTS;
    // Makes CalcularTotalItem round the item's total instead of cutting it off.
    ArredondaItemMFD = true;
    // A first activation finds no state file, so this date becomes the movement day that is saved.
    DiaMovimento = AgoraDispositivo();
    // Placeholder heading, written to the state file when it is created. From then on the file's
    // [Cabecalho] section replaces it at each load.
    Cabecalho = {QStringLiteral("Nome da Empresa"), QStringLiteral("Nome da Rua , 1234  -  Bairro"),
                 QStringLiteral("Cidade  -  UF  -  99999-999"),
                 QStringLiteral("CNPJ: 01.234.567/0001-22    IE: 012.345.678.90")};
    Cabecalho_Item = {QStringLiteral("ITEM   CODIGO             DESCRICAO"),
                      QStringLiteral(".             QTDxUNITARIO   Aliq    VALOR (R$)"), QString(Colunas, u'-')};
    MascaraItem = QStringLiteral("III CCCCCCCCCCCCC DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD QQQQQQQQ UUxVVVVVVVVV AAAAAAA "
                                 "TTTTTTTTTTT");
    // Taken last, so the snapshot holds the finished initial values before the first operation
    // takes its own.
    GuardarCopia();
}

TVUVuECFNaoFiscal::~TVUVuECFNaoFiscal()
{
    // An exception leaving a destructor would end the program, so a failure while closing is
    // swallowed here.
    try {
        Desativar();
    } catch (...) {
    }
}

// ---- roundings and layout ---------------------------------------------------------------------------------------

double TVUVuECFNaoFiscal::Arredonda2(double Valor) { return std::nearbyint(Valor / 0.01) * 0.01; }
// Counts in thousandths, rounds to a whole number and scales back: 1.2346 becomes 1234.6, then
// 1235, then 1.235. In the default rounding mode nearbyint sends an exact half to the even
// neighbour.
double TVUVuECFNaoFiscal::Arredonda3(double Valor) { return std::nearbyint(Valor / 0.001) * 0.001; }

double TVUVuECFNaoFiscal::CalcularTotalItem(double ValorUnitario, double Qtd) const
{
    // The product is brought to cents once, after multiplying. For 3 x 1.999 = 5.997 the rounding
    // branch gives 6.00 and the truncating one 5.99, so the flag must not change within a coupon
    // whose totals have to agree.
    const double produto = Qtd * ValorUnitario;
    return ArredondaItemMFD ? ArredondaABNT(produto, 2) : TruncaCasas(produto, 2);
}

QString TVUVuECFNaoFiscal::Centralizar(const QString& Texto, int Largura, QChar Preenche)
{
    if (Texto.size() >= Largura)
        return Texto.left(Largura);
    // An odd spare column goes to the right: "ABC" in 8 columns has 5 spare, 2 before and 3 after.
    // Text as wide as the line or wider is cut on the right, so the result has exactly Largura
    // characters.
    const int antes = int(Largura - Texto.size()) / 2;
    return PadDireita(QString(antes, Preenche) + Texto, Largura, Preenche);
}

QString TVUVuECFNaoFiscal::PadDireita(const QString& Texto, int Largura, QChar Preenche)
{
    return Texto.size() >= Largura ? Texto.left(Largura) : Texto + QString(Largura - Texto.size(), Preenche);
}

QString TVUVuECFNaoFiscal::PadEsquerda(const QString& Texto, int Largura, QChar Preenche)
{
    // Text that is too long loses its right end here too: "123" in 2 columns gives "12", not "23".
    // A number must therefore fit its width before it is padded.
    return Texto.size() >= Largura ? Texto.left(Largura) : QString(Largura - Texto.size(), Preenche) + Texto;
}

QString TVUVuECFNaoFiscal::Justificar(const QString& Texto, int Largura)
{
    // Each bar in the text is a stretchable gap. The cut comes first and counts the bars, so at
    // least one column per bar is left to share out and the spare space cannot be negative.
    QString t = Texto.left(Largura);
    if (!t.contains(u'|'))
        return PadDireita(t, Largura);
    // Blanks at the ends are dropped so that their columns go to the gaps and the outer texts
    // touch the margins.
    t = t.trimmed();
    const int n = int(t.count(u'|'));
    // "A|B|C" in 10 columns has 2 bars and 3 letters, so 7 columns are spare: 3 for each gap and 1
    // left over. The last gaps take the remainder, which gives "A", 3 blanks, "B", 4 blanks, "C".
    const int s = Largura - (int(t.size()) - n);
    const int cada = s / n, sobra = s % n;
    QString r;
    int visto = 0;
    for (const QChar c : t) {
        if (c != u'|') {
            r += c;
            continue;
        }
        ++visto;
        r += QString(cada + (visto > n - sobra ? 1 : 0), u' ');
    }
    return r;
}

QString TVUVuECFNaoFiscal::QuebrarLinhas(const QString& Texto, int Largura)
{
    // An empty text still feeds one line. Without this the removal of the empty last part would
    // not apply either, but the blank line is made explicit.
    if (Texto.isEmpty())
        return QStringLiteral("\n");
    QString t = Texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList partes = t.split(u'\n');
    // A final line break ends the last line and does not start another: "a\n" gives one line, not
    // a line and a blank one.
    if (partes.size() > 1 && partes.back().isEmpty())
        partes.removeLast();
    QString r;
    for (QString p : partes) {
        // The body runs at least once, so an empty part in the middle of the text still prints as
        // a blank line. Largura must be above zero, because the loop advances by the size of the
        // cut.
        do {
            int corte = std::min<int>(Largura, int(p.size()));
            const QString peca = p.left(corte);
            // Keeps the start of a tag in one piece: a cut falling right after "<" or "</" takes
            // two more characters. With a width of 5, "abcd<b>x" breaks into "abcd<b>" and "x", so
            // such a line may exceed the width by two.
            if (corte < p.size() && (peca.endsWith(u'<') || peca.endsWith(QStringLiteral("</"))))
                corte += 2;
            r += p.left(corte) + u'\n';
            p = p.mid(corte);
        } while (!p.isEmpty());
    }
    return r;
}

int TVUVuECFNaoFiscal::ColunasExpandido() const
{
    // With no expanding command the text prints at normal size and has the full line. Otherwise a
    // character takes two columns, so 48 columns hold 24.
    if (Comando_Expandido_uma_Linha.isEmpty())
        return Colunas;
    return int(std::nearbyint(Colunas / 2.0));
}

QString TVUVuECFNaoFiscal::LinhaExpandida(const QString& Texto, bool Justificada) const
{
    // The text is laid out before the commands are put around it; they take no room on paper and
    // must not count towards the width.
    const int largura = ColunasExpandido();
    return Comando_Expandido_uma_Linha + (Justificada ? Justificar(Texto, largura) : Centralizar(Texto, largura))
           + Comando_Fim_Expandido;
}

QString TVUVuECFNaoFiscal::CodificarComando(const QString& Comando)
{
    // Turns control characters into text an INI file can hold: ESC followed by "v" becomes
    // "#27,#118". DecodificarComando is the inverse.
    QStringList l;
    for (const QChar c : Comando)
        l << QStringLiteral("#") + QString::number(c.unicode());
    return l.join(u',');
}

QString TVUVuECFNaoFiscal::DecodificarComando(const QString& Valor)
{
    QString r;
    const QString t = Valor.trimmed();
    if (t.isEmpty())
        return r;
    // An item that is not "#" with a number from 0 to 255 is taken as literal text, so "#27,v"
    // also works. Items are not trimmed: in "#27, #118" the second starts with a blank and would
    // be sent as written.
    for (const QString& p : t.split(u',')) {
        bool ok = false;
        const int b = p.startsWith(u'#') ? p.mid(1).toInt(&ok) : 0;
        if (ok && b >= 0 && b <= 255)
            r += QChar(b);
        else
            r += p;
    }
    return r;
}

void TVUVuECFNaoFiscal::InserirCabecalho(QStringList& Lista)
{
    QStringList c;
    // The condensed command goes out once, ahead of the first line, and is added after centring so
    // that it does not shift the text.
    for (int i = 0; i < Cabecalho.size(); ++i)
        c << (i == 0 ? Comando_Ativar_Condensado : QString()) + Centralizar(Cabecalho[i], Colunas);
    const QDateTime agora = AgoraDispositivo();
    // NumCupom must already be the new document's number, which is why IniciarDocumento increments
    // it before asking for the heading. The letter V after the time marks daylight saving; a blank
    // keeps the column otherwise.
    c << Justificar(agora.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + agora.toString(QStringLiteral("hh:mm:ss"))
                        + (HorarioVerao ? u'V' : u' ') + QStringLiteral("|COO:") + digitos(NumCupom, 6),
                    Colunas);
    Lista = c + Lista;
}

void TVUVuECFNaoFiscal::AdicionarRodape()
{
    const QDateTime agora = AgoraDispositivo();
    // The footer is added to the print buffer, not sent, so it reaches the disk and the paper
    // together with the body. Fields are padded to fixed widths before Justificar shares out what
    // is left of the line.
    BufferImpressao << QString(Colunas, u'-')
                    << Justificar(QStringLiteral("N.Serie ") + PadDireita(NumSerie, 21) + QStringLiteral("|Maq ")
                                      + PadDireita(NumECF, 3) + QStringLiteral("|v") + kVersao,
                                  Colunas)
                    << Justificar(QStringLiteral("Oper. ") + PadDireita(Operador, 15) + u'|'
                                      + agora.toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + (HorarioVerao ? u'V' : u' '),
                                  Colunas)
                    << Centralizar(QStringLiteral("** N A O   E   C U P O M   F I S C A L **"), Colunas)
                    << QString(Colunas, u'=');
    for (int i = 0; i < LinhasEntreCupons; ++i)
        BufferImpressao << QString();
}

int TVUVuECFNaoFiscal::PosicaoFormaPagamento(const QString& Indice) const
{
    // Compares the index as text, so "1" does not find "01". The result is the zero-based place in
    // the table, one less than the number in the index: "02" is normally at place 1. An unknown
    // index gives -1, which callers must test before using it as a subscript.
    for (size_t i = 0; i < TabelaFormasPagamento.size(); ++i)
        if (TabelaFormasPagamento[i].Indice == Indice)
            return int(i);
    return -1;
}

int TVUVuECFNaoFiscal::PosicaoComprovante(const QString& Indice) const
{
    for (size_t i = 0; i < TabelaComprovantes.size(); ++i)
        if (TabelaComprovantes[i].Indice == Indice)
            return int(i);
    return -1;
}

// ---- sending ----------------------------------------------------------------------------------------------------

void TVUVuECFNaoFiscal::EnviarTexto(const QString& Texto)
{
    // The former flag is put back on success and on failure, so a call made from within
    // ImprimirLinhas leaves it set for the lines that follow.
    const bool antes = AguardandoResposta();
    SetAguardandoResposta(true);
    try {
        Device()->EnviaString(Texto);
        // A printer left off line is waited for up to the port's time-out, not for ever.
        const qint64 limite = RelogioDispositivo().AgoraMs() + std::max(TimeOut(), 1) * 1000;
        for (;;) {
            // The pause comes before the test to give the printer time to take the text in, and
            // the time limit is checked after the test, so the printer is asked at least once. The
            // limit is TimeOut in seconds, with a minimum of one.
            RelogioDispositivo().Pausar(IntervaloAposComando);
            if (EmLinha(1))
                break;
            if (RelogioDispositivo().AgoraMs() >= limite)
                throw EVUVuECFErro(QStringLiteral("Impressora: ") + ModeloStr + QStringLiteral(" não está pronta."));
        }
    } catch (...) {
        SetAguardandoResposta(antes);
        throw;
    }
    SetAguardandoResposta(antes);
}

void TVUVuECFNaoFiscal::ImprimirLinhas(const QStringList& Linhas)
{
    // These lines go straight to the printer without passing through the buffer file, so an
    // interruption here leaves nothing to print at the next activation. The flag stays set across
    // the whole list.
    SetAguardandoResposta(true);
    try {
        for (const QString& l : Linhas)
            EnviarTexto(l + QStringLiteral("\r\n"));
    } catch (...) {
        SetAguardandoResposta(false);
        throw;
    }
    SetAguardandoResposta(false);
}

QString TVUVuECFNaoFiscal::EnviaComando_ECF(const QString& cmd)
{
    const QString texto = QuebrarLinhas(cmd, Colunas);
    EnviarTexto(texto);
    // Recorded after the sending succeeded; when EnviarTexto throws, ComandoEnviado still holds
    // the previous command.
    ComandoEnviado = texto;
    return texto;
}

// ---- the print buffer -------------------------------------------------------------------------------------------

QString TVUVuECFNaoFiscal::NomeArqBuffer() const
{
    // Same folder and base name as the state file, so "VUVuECF001.INI" is paired with
    // "VUVuECF001.BUF". NomeArqEstado must be set before the buffer is opened.
    const QFileInfo fi(NomeArqEstado);
    return fi.path() + u'/' + fi.completeBaseName() + QStringLiteral(".BUF");
}

void TVUVuECFNaoFiscal::AbrirArquivoBuffer()
{
    const QString nome = NomeArqBuffer();
    m_arqBuffer = std::make_unique<QFile>(nome);
    // An existing file may hold the lines of a document that was cut short. They are loaded into
    // BufferImpressao, and Ativar prints them when there are some.
    if (m_arqBuffer->exists()) {
        if (!m_arqBuffer->open(QIODevice::ReadWrite | QIODevice::Text))
            throw EVUVuECFErro(QStringLiteral("Erro ao abrir ") + nome + QStringLiteral(": ")
                               + m_arqBuffer->errorString());
        QTextStream in(m_arqBuffer.get());
        BufferImpressao.clear();
        while (!in.atEnd())
            BufferImpressao << in.readLine();
        if (!m_arqBuffer->seek(m_arqBuffer->size()))
            throw EVUVuECFErro(QStringLiteral("Erro ao posicionar em EOF no arquivo: ") + nome);
    } else if (!m_arqBuffer->open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        throw EVUVuECFErro(QStringLiteral("Erro ao criar ") + nome + QStringLiteral(": ") + m_arqBuffer->errorString());
    }
}

void TVUVuECFNaoFiscal::LimparBuffer()
{
    // Memory is emptied first, so it is clear even when the file cannot be truncated and the
    // method throws.
    BufferImpressao.clear();
    if (m_arqBuffer && m_arqBuffer->isOpen()) {
        if (!m_arqBuffer->resize(0) || !m_arqBuffer->seek(0))
            throw EVUVuECFErro(QStringLiteral("Erro ao gravar ") + m_arqBuffer->fileName() + QStringLiteral(": ")
                               + m_arqBuffer->errorString());
    }
}

void TVUVuECFNaoFiscal::GravarBufferEmArquivo()
{
    // Without an open buffer file the document is still printed, but nothing protects it against
    // an interruption.
    if (!m_arqBuffer || !m_arqBuffer->isOpen())
        return;
    // The file holds exactly the document's lines, on the disk before the first of them is printed: a document
    // interrupted half-way is printed whole at the next activation.
    QByteArray dados;
    for (const QString& l : BufferImpressao)
        dados += l.toUtf8() + '\n';
    // The order matters: truncate, rewind, write, flush and then fsync. The flush hands Qt's own
    // buffer to the system and fsync waits for the system to put it on the disk; the chain stops
    // at the first step that fails.
    const bool ok = m_arqBuffer->resize(0) && m_arqBuffer->seek(0) && m_arqBuffer->write(dados) == dados.size()
                    && m_arqBuffer->flush() && ::fsync(m_arqBuffer->handle()) == 0;
    if (!ok)
        throw EVUVuECFErro(QStringLiteral("Erro ao gravar ") + m_arqBuffer->fileName() + QStringLiteral(": ")
                           + m_arqBuffer->errorString());
}

void TVUVuECFNaoFiscal::ImprimirBuffer()
{
    // The buffer is emptied after the last line went out. If a line fails, the exception leaves
    // memory and file with the whole document, and it is up to the caller to keep or clear it.
    for (const QString& l : BufferImpressao)
        EnviarTexto(l + QStringLiteral("\r\n"));
    LimparBuffer();
}

// ---- the snapshot -----------------------------------------------------------------------------------------------

void TVUVuECFNaoFiscal::GuardarCopia()
{
    // The values follow the field order of TCopia. A counter or total that an operation changes
    // and must be able to take back has to be added here and in RestaurarCopia alike.
    m_copia = {HorarioVerao, DiaMovimento, Estado, ReducoesZ, LeiturasX, CuponsCancelados, CuponsCanceladosTotal,
               COOInicial, COOFinal, NumCupom, NumGNF, NumGRG, NumCDC, NumCER, GrandeTotal, VendaBruta, NumCCF,
               SubTotal, TotalPago, TabelaAliquotas, TabelaFormasPagamento, TabelaComprovantes, ItensCupom,
               PagamentosCupom};
}

void TVUVuECFNaoFiscal::RestaurarCopia()
{
    // Restores the members and does not touch the file. The printer's lists of rates and payment
    // forms are not part of the snapshot, which is why the Programa methods add to them after the
    // save.
    const TCopia& c = m_copia;
    HorarioVerao = c.HorarioVerao;
    DiaMovimento = c.DiaMovimento;
    Estado = c.Estado;
    ReducoesZ = c.ReducoesZ;
    LeiturasX = c.LeiturasX;
    CuponsCancelados = c.CuponsCancelados;
    CuponsCanceladosTotal = c.CuponsCanceladosTotal;
    COOInicial = c.COOInicial;
    COOFinal = c.COOFinal;
    NumCupom = c.NumCupom;
    NumGNF = c.NumGNF;
    NumGRG = c.NumGRG;
    NumCDC = c.NumCDC;
    NumCER = c.NumCER;
    GrandeTotal = c.GrandeTotal;
    VendaBruta = c.VendaBruta;
    NumCCF = c.NumCCF;
    SubTotal = c.SubTotal;
    TotalPago = c.TotalPago;
    TabelaAliquotas = c.TabelaAliquotas;
    TabelaFormasPagamento = c.TabelaFormasPagamento;
    TabelaComprovantes = c.TabelaComprovantes;
    ItensCupom = c.ItensCupom;
    PagamentosCupom = c.PagamentosCupom;
    // The item sections on disk may now differ from the memory: rewrite them all at the next save.
    ItensGravados = -1;
}

void TVUVuECFNaoFiscal::FalhaAposImpressao(const QString& Operacao, bool Impresso)
{
    // Must be called from within a catch block, because it works on the exception being handled
    // and rethrows it to find its text. It ends by throwing on both paths, so code after the
    // caller's catch runs only when the save succeeded.
    const std::exception_ptr erro = std::current_exception();
    RestaurarCopia();
    QString texto;
    try {
        std::rethrow_exception(erro);
    } catch (const EVUVuECFErro& e) {
        texto = e.Mensagem();
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    } catch (...) {
    }
    GravaLog(QStringLiteral("   ") + Operacao + QStringLiteral(": a memória não foi gravada (") + texto
             + QStringLiteral("); memória anterior restaurada"));
    // Impresso tells whether paper already came out. If not, the restored memory means nothing
    // happened; if so, paper and memory disagree and the user is told to cancel the document.
    if (!Impresso)
        throw EVUVuECFErro(Operacao + QStringLiteral(": a memória da impressora ") + ModeloStr
                           + QStringLiteral(" não foi gravada (") + texto + QStringLiteral("); nada foi alterado."));
    throw EVUVuECFErro(Operacao + QStringLiteral(": o documento foi impresso mas a memória da impressora ")
                       + ModeloStr + QStringLiteral(" não foi gravada (") + texto
                       + QStringLiteral("). Cancele o documento."));
}

void TVUVuECFNaoFiscal::EsvaziarCupom()
{
    // Clears memory only. The sections on disk go at the next SalvarEstado, which erases those
    // beyond the new, empty lists.
    ItensCupom.clear();
    PagamentosCupom.clear();
    ComprovantesCupom.clear();
}

// ---- the state file ---------------------------------------------------------------------------------------------

void TVUVuECFNaoFiscal::SalvarChaves(const std::function<void(IniFile&)>& Alterar)
{
    // Starts from the file's present content, so keys that Alterar does not touch, such as the
    // heading and the printer commands, survive the save. With automatic saving off the changes
    // gather in memory and go to disk in one write, and an exception in Alterar leaves the file as
    // it was.
    IniFile ini = m_arquivo.Ler();
    ini.setAutoSave(false);
    Alterar(ini);
    m_arquivo.Gravar(ini);
}

void TVUVuECFNaoFiscal::SalvarEstado()
{
    // Asked before the save, since saving creates the file and the answer would then no longer
    // tell a first run from a later one.
    const bool existia = m_arquivo.Existe();
    SalvarChaves([&](IniFile& ini) {
        const QString& v = kVariaveis;
        // The user may have edited this key, so the file's own value is written back; "SIM" is
        // used when there is none.
        const QString aviso = lerTexto(ini, v, "Aviso_Legal", QStringLiteral("SIM"));
        gravar(ini, v, "Estado", int(Estado));
        gravar(ini, v, "Aviso_Legal", aviso);
        gravar(ini, v, "NumECF", NumECF);
        gravar(ini, v, "IE", IE);
        gravar(ini, v, "CNPJ", CNPJ);
        gravar(ini, v, "PAF", PAF);
        gravar(ini, v, "IM", IM);
        gravar(ini, v, "NumSerie", NumSerie);
        gravar(ini, v, "CRO", CRO);
        gravar(ini, v, "NumCupom", NumCupom);
        gravar(ini, v, "NumGNF", NumGNF);
        gravar(ini, v, "NumGRG", NumGRG);
        gravar(ini, v, "NumCDC", NumCDC);
        gravar(ini, v, "NumCER", NumCER);
        gravar(ini, v, "GrandeTotal", GrandeTotal);
        gravar(ini, v, "VendaBruta", VendaBruta);
        gravar(ini, v, "NumCCF", NumCCF);
        gravar(ini, v, "DiaMovimento", DiaMovimento.date().toString(kFormatoData));
        gravar(ini, v, "HorarioVerao", HorarioVerao ? QStringLiteral("1") : QStringLiteral("0"));
        gravar(ini, v, "ReducoesZ", ReducoesZ);
        gravar(ini, v, "LeiturasX", LeiturasX);
        gravar(ini, v, "COOInicial", COOInicial);
        gravar(ini, v, "COOFinal", COOFinal);
        gravar(ini, v, "SubTotal", Arredonda2(SubTotal));
        gravar(ini, v, "TotalPago", Arredonda2(TotalPago));
        gravar(ini, v, "CuponsCancelados", CuponsCancelados);
        gravar(ini, v, "CuponsCanceladosTotal", CuponsCanceladosTotal);
        gravar(ini, v, "Operador", Operador);

        if (!existia) {
            // Written once, when the file is made: afterwards they are the user's to edit.
            ini.eraseSection(QStringLiteral("Cabecalho"));
            gravarLinhas(ini, QStringLiteral("Cabecalho"), Cabecalho);
            ini.eraseSection(QStringLiteral("Cabecalho_Item"));
            gravarLinhas(ini, QStringLiteral("Cabecalho_Item"), Cabecalho_Item);
            gravar(ini, QStringLiteral("Cabecalho_Item"), "MascaraItem", MascaraItem);
            gravar(ini, kImpressora, "Colunas", Colunas);
            gravar(ini, kImpressora, "Comando_Abrir_Gaveta", CodificarComando(Comando_Abrir_Gaveta));
            gravar(ini, kImpressora, "Comando_Corta_Papel_Completo", CodificarComando(Comando_Corta_Papel_Completo));
            gravar(ini, kImpressora, "Comando_Corta_Papel_Parcial", CodificarComando(Comando_Corta_Papel_Parcial));
            gravar(ini, kImpressora, "Comando_Incializacao", CodificarComando(Comando_Incializacao));
            gravar(ini, kImpressora, "Comando_Ativar_Condensado", CodificarComando(Comando_Ativar_Condensado));
            gravar(ini, kImpressora, "Comando_Expandido_uma_Linha", CodificarComando(Comando_Expandido_uma_Linha));
            gravar(ini, kImpressora, "Comando_Fim_Expandido", CodificarComando(Comando_Fim_Expandido));
        }

        const int itens = int(ItensCupom.size());
        // The items are the longest table, so they are rewritten only when their number differs
        // from what is on disk. Code that alters an item in place leaves the count unchanged and
        // must set ItensGravados to -1 to have it saved.
        if (ItensGravados != itens) {
            for (int i = 0; i < itens; ++i) {
                const auto& it = ItensCupom[size_t(i)];
                const QString s = secao("Item_Cupom", i, 3);
                gravar(ini, s, "Descricao", it.Descricao);
                gravar(ini, s, "Codigo", it.Codigo);
                gravar(ini, s, "Qtd", it.Qtd);
                gravar(ini, s, "ValorUnit", it.ValorUnit);
                gravar(ini, s, "PosAliq", it.PosAliq);
                gravar(ini, s, "BaseICMS", it.BaseICMS);
                gravar(ini, s, "Desconto", it.Desconto);
            }
            apagarSeguintes(ini, "Item_Cupom", itens, 3);
        }
        // The short tables are written in full at each save, which keeps changed totals current,
        // and the sections left from a longer table are then erased.
        for (size_t i = 0; i < PagamentosCupom.size(); ++i) {
            const QString s = secao("Pagamento_Cupom", int(i), 2);
            gravar(ini, s, "PosFPG", PagamentosCupom[i].PosFPG);
            gravar(ini, s, "ValorPago", PagamentosCupom[i].ValorPago);
        }
        apagarSeguintes(ini, "Pagamento_Cupom", int(PagamentosCupom.size()), 2);
        for (size_t i = 0; i < ComprovantesCupom.size(); ++i) {
            const QString s = secao("CNF_Cupom", int(i), 2);
            gravar(ini, s, "PosCNF", ComprovantesCupom[i].PosCNF);
            gravar(ini, s, "Valor", ComprovantesCupom[i].Valor);
        }
        apagarSeguintes(ini, "CNF_Cupom", int(ComprovantesCupom.size()), 2);
        for (size_t i = 0; i < TabelaFormasPagamento.size(); ++i) {
            const QString s = secao("Forma_Pagamento", int(i), 2);
            gravar(ini, s, "Indice", TabelaFormasPagamento[i].Indice);
            gravar(ini, s, "Descricao", TabelaFormasPagamento[i].Descricao);
            gravar(ini, s, "TotalDia", TabelaFormasPagamento[i].TotalDia);
        }
        apagarSeguintes(ini, "Forma_Pagamento", int(TabelaFormasPagamento.size()), 2);
        for (size_t i = 0; i < TabelaComprovantes.size(); ++i) {
            const QString s = secao("Comprovante_nao_Fiscal", int(i), 2);
            gravar(ini, s, "Indice", TabelaComprovantes[i].Indice);
            gravar(ini, s, "Descricao", TabelaComprovantes[i].Descricao);
            gravar(ini, s, "TotalDia", TabelaComprovantes[i].TotalDia);
        }
        apagarSeguintes(ini, "Comprovante_nao_Fiscal", int(TabelaComprovantes.size()), 2);
        for (size_t i = 0; i < TabelaAliquotas.size(); ++i) {
            const QString s = secao("Aliquota", int(i), 2);
            gravar(ini, s, "Descricao", TabelaAliquotas[i].Descricao);
            gravar(ini, s, "Aliquota", TabelaAliquotas[i].Aliquota);
            gravar(ini, s, "ISS", TabelaAliquotas[i].ISS ? QStringLiteral("1") : QStringLiteral("0"));
            gravar(ini, s, "TotalDia", TabelaAliquotas[i].TotalDia);
        }
        apagarSeguintes(ini, "Aliquota", int(TabelaAliquotas.size()), 2);
    });
    // Updated after the write succeeded. A failed save keeps the old count, so the next one still
    // sees the difference and writes the items.
    ItensGravados = int(ItensCupom.size());
}

void TVUVuECFNaoFiscal::ConfirmarAvisoLegal()
{
    const QString texto =
        QStringLiteral("Este Emulador destina-se EXCLUSIVAMENTE para auxiliar no desenvolvimento de aplicativos para as "
                       "impressoras fiscais. \r\n\r\nUsar o emulador para fins comerciais sem a devida impressão do "
                       "Cupom Fiscal ou Nota Fiscal pode caracterizar crime de Sonegação Fiscal.\r\n\r\nContinua com o "
                       "uso do Emulador ?");
    // An answer other than yes throws, and Ativar then closes everything it had opened.
    if (MostrarMensagem(texto, tmConfirmaGravacao) != mrYes)
        throw EVUVuECFErro(QStringLiteral("Uso indevido do emulador"));
}

void TVUVuECFNaoFiscal::CarregarEstado()
{
    if (!m_arquivo.Existe()) {
        ConfirmarAvisoLegal();
        // Eight fixed characters, twelve digits of date and time and a blank make 21, the width
        // AdicionarRodape reserves for the serial number.
        NumSerie = QStringLiteral("VUVU01NF") + AgoraDispositivo().toString(QStringLiteral("ddMMyyhhmmss"))
                   + QLatin1Char(' ');
        TabelaAliquotas = {{0, false, 0, QStringLiteral("FF")},
                           {0, false, 0, QStringLiteral("NN")},
                           {0, false, 0, QStringLiteral("II")}};
        TabelaFormasPagamento = {{QStringLiteral("DINHEIRO"), 0, QStringLiteral("01")}};
        TabelaComprovantes.clear();
        ListaAliquotas().reset();
        ListaFormasPagamento().reset();
        // No table has -1 entries, so the save below is sure to go through the item sections.
        ItensGravados = -1;
        SalvarEstado();
        return;
    }

    const IniFile ini = m_arquivo.Ler();
    // The virtual printer keeps "vuvuecf001.ini" in the same folder: on a folder blind to case that is this very
    // file, and reading its memory as this printer's would give both printers one memory.
    if (!ini.sectionExists(kVariaveis) || !ini.sectionExists(kImpressora))
        throw EVUVuECFErro(QStringLiteral("O arquivo %1 não é o arquivo de estado da impressora %2: faltam as seções "
                                          "[Variaveis] e [Impressora]. Ele pode ser o de outra impressora (como o "
                                          "\"vuvuecf001.ini\" da impressora virtual); mova-o ou apague-o.")
                               .arg(m_arquivo.Caminho(), ModeloStr));
    // The notice comes up at each activation while the key is "SIM" or absent; another value in
    // the file silences it.
    if (lerTexto(ini, kVariaveis, "Aviso_Legal", QStringLiteral("SIM")) == QLatin1String("SIM"))
        ConfirmarAvisoLegal();

    const QString& v = kVariaveis;
    const int estado = lerInteiro(ini, v, "Estado", int(Estado));
    // The number is checked before the cast, since an edited file could hold one outside the
    // enumeration. An unknown number keeps the present state.
    if (estado >= int(estNaoInicializada) && estado <= int(estNaoFiscal))
        Estado = TVUVuECFEstado(estado);
    // Ativar sets the number before loading, because it is part of the file's name, so the stored
    // one serves only when it is still empty.
    if (NumECF.isEmpty())
        NumECF = lerTexto(ini, v, "NumECF", NumECF);
    IE = lerTexto(ini, v, "IE", IE);
    CNPJ = lerTexto(ini, v, "CNPJ", CNPJ);
    PAF = lerTexto(ini, v, "PAF", PAF);
    IM = lerTexto(ini, v, "IM", IM);
    NumSerie = lerTexto(ini, v, "NumSerie", NumSerie);
    CRO = lerInteiro(ini, v, "CRO", CRO);
    NumCupom = lerInteiro(ini, v, "NumCupom", NumCupom);
    NumGNF = lerInteiro(ini, v, "NumGNF", NumGNF);
    NumGRG = lerInteiro(ini, v, "NumGRG", NumGRG);
    NumCDC = lerInteiro(ini, v, "NumCDC", NumCDC);
    NumCER = lerInteiro(ini, v, "NumCER", NumCER);
    GrandeTotal = lerNumero(ini, v, "GrandeTotal", GrandeTotal);
    VendaBruta = lerNumero(ini, v, "VendaBruta", VendaBruta);
    NumCCF = lerInteiro(ini, v, "NumCCF", NumCCF);
    DiaMovimento = lerData(ini, v, "DiaMovimento", DiaMovimento);
    HorarioVerao = lerInteiro(ini, v, "HorarioVerao", HorarioVerao ? 1 : 0) != 0;
    ReducoesZ = lerInteiro(ini, v, "ReducoesZ", ReducoesZ);
    LeiturasX = lerInteiro(ini, v, "LeiturasX", LeiturasX);
    COOInicial = lerInteiro(ini, v, "COOInicial", COOInicial);
    COOFinal = lerInteiro(ini, v, "COOFinal", COOFinal);
    SubTotal = lerNumero(ini, v, "SubTotal", SubTotal);
    TotalPago = lerNumero(ini, v, "TotalPago", TotalPago);
    CuponsCancelados = lerInteiro(ini, v, "CuponsCancelados", CuponsCancelados);
    CuponsCanceladosTotal = lerNumero(ini, v, "CuponsCanceladosTotal", CuponsCanceladosTotal);
    Operador = lerTexto(ini, v, "Operador", Operador);

    const QStringList cabecalho = lerLinhas(ini, QStringLiteral("Cabecalho"));
    // The section's presence decides: one with no lines gives an empty heading on purpose, while a
    // missing one keeps the built-in heading.
    if (ini.sectionExists(QStringLiteral("Cabecalho")))
        Cabecalho = cabecalho;
    if (ini.sectionExists(QStringLiteral("Cabecalho_Item")))
        Cabecalho_Item = lerLinhas(ini, QStringLiteral("Cabecalho_Item"));
    MascaraItem = lerTexto(ini, QStringLiteral("Cabecalho_Item"), "MascaraItem", MascaraItem);

    const QString& p = kImpressora;
    Colunas = lerInteiro(ini, p, "Colunas", Colunas);
    auto comando = [&](const char* chave, const QString& atual) {
        return ini.valueExists(p, QLatin1String(chave)) ? DecodificarComando(ini.readString(p, QLatin1String(chave)))
                                                        : atual;
    };
    const QString esc(QChar(27));
    // For the drawer and the two cutting commands a value set before activation wins over the
    // file, and the default here serves when both are missing. The four commands after them work
    // the other way round: the file wins whenever it has the key.
    if (Comando_Abrir_Gaveta.isEmpty())
        Comando_Abrir_Gaveta = comando("Comando_Abrir_Gaveta", esc + QChar(118) + QChar(150));
    if (Comando_Corta_Papel_Completo.isEmpty())
        Comando_Corta_Papel_Completo = comando("Comando_Corta_Papel_Completo", esc + QChar(119));
    if (Comando_Corta_Papel_Parcial.isEmpty())
        Comando_Corta_Papel_Parcial = comando("Comando_Corta_Papel_Parcial", esc + QChar(109));
    Comando_Incializacao = comando("Comando_Incializacao", Comando_Incializacao);
    Comando_Ativar_Condensado = comando("Comando_Ativar_Condensado", Comando_Ativar_Condensado);
    Comando_Expandido_uma_Linha = comando("Comando_Expandido_uma_Linha", Comando_Expandido_uma_Linha);
    Comando_Fim_Expandido = comando("Comando_Fim_Expandido", Comando_Fim_Expandido);

    auto tem = [&](const QString& s, const char* chave) { return ini.valueExists(s, QLatin1String(chave)); };
    auto texto = [&](const QString& s, const char* chave) { return ini.readString(s, QLatin1String(chave)); };
    auto numero = [&](const QString& s, const char* chave) { return lerNumero(ini, s, chave, 0); };
    auto inteiro = [&](const QString& s, const char* chave) { return lerInteiro(ini, s, chave, 0); };

    ItensCupom.clear();
    for (int i = 0;; ++i) {
        const QString s = secao("Item_Cupom", i, 3);
        // The first section without a description ends the table, so the numbering on disk must
        // have no gaps. SalvarEstado keeps it so by writing from 0 and erasing the rest.
        if (!tem(s, "Descricao") || texto(s, "Descricao") == kFim)
            break;
        ItensCupom.push_back({texto(s, "Descricao"), numero(s, "ValorUnit"), numero(s, "Qtd"), inteiro(s, "PosAliq"),
                              texto(s, "Codigo"), numero(s, "BaseICMS"), numero(s, "Desconto")});
    }
    // Memory and disk now agree, so the next save does not rewrite the items.
    ItensGravados = int(ItensCupom.size());
    PagamentosCupom.clear();
    for (int i = 0;; ++i) {
        const QString s = secao("Pagamento_Cupom", i, 2);
        // These sections have no description, so the position marks the end: a missing, unreadable
        // or -1 value stops the reading. Position 0 is valid, which is why the default here is -1.
        if (!tem(s, "PosFPG") || lerInteiro(ini, s, "PosFPG", -1) == -1)
            break;
        PagamentosCupom.push_back({numero(s, "ValorPago"), inteiro(s, "PosFPG")});
    }
    ComprovantesCupom.clear();
    for (int i = 0;; ++i) {
        const QString s = secao("CNF_Cupom", i, 2);
        if (!tem(s, "PosCNF") || lerInteiro(ini, s, "PosCNF", -1) == -1)
            break;
        ComprovantesCupom.push_back({numero(s, "Valor"), inteiro(s, "PosCNF")});
    }
    TabelaAliquotas.clear();
    for (int i = 0;; ++i) {
        const QString s = secao("Aliquota", i, 2);
        if (!tem(s, "Descricao") || texto(s, "Descricao") == kFim)
            break;
        TabelaAliquotas.push_back(
            {numero(s, "Aliquota"), inteiro(s, "ISS") != 0, numero(s, "TotalDia"), texto(s, "Descricao")});
    }
    TabelaFormasPagamento.clear();
    for (int i = 0;; ++i) {
        const QString s = secao("Forma_Pagamento", i, 2);
        if (!tem(s, "Descricao") || texto(s, "Descricao") == kFim)
            break;
        TabelaFormasPagamento.push_back({texto(s, "Descricao"), numero(s, "TotalDia"), texto(s, "Indice")});
    }
    TabelaComprovantes.clear();
    for (int i = 0;; ++i) {
        const QString s = secao("Comprovante_nao_Fiscal", i, 2);
        if (!tem(s, "Descricao") || texto(s, "Descricao") == kFim)
            break;
        TabelaComprovantes.push_back({texto(s, "Descricao"), numero(s, "TotalDia"), texto(s, "Indice")});
    }
}

// ---- activation -------------------------------------------------------------------------------------------------

void TVUVuECFNaoFiscal::Ativar()
{
    // A second call changes nothing, so an open document is not reloaded from the file.
    if (Ativo())
        return;
    // The base opens the device first, because the steps below already talk to the printer.
    TVUVuECFClass::Ativar();
    NumSerie.clear();
    NumECF.clear();
    CRO = 1;
    IdentificaConsumidorRodape = true;
    try {
        // The program never numbers its printers, so the device's number is always 1.
        NumECF = digitos(1, 3);
        NomeArqEstado = ArquivoPastaDados(QStringLiteral("VUVuECF") + NumECF + QStringLiteral(".INI"));
        m_arquivo.SetCaminho(NomeArqEstado);
        // The lock is taken before the file is read, so the counters loaded are not ones another
        // holder of the lock is still changing. Desativar releases it.
        m_arquivo.Travar(ModeloStr);
        CarregarEstado();
        if (Device()->IsSerialPort())
            Device()->Limpar();
        if (!EmLinha(1))
            throw EVUVuECFErro(QStringLiteral("Impressora: ") + ModeloStr + QStringLiteral(" não está pronta."));
        // Opened once the printer has answered, since lines found in the file are to be printed
        // straight away.
        AbrirArquivoBuffer();
        // The setup commands go out before the leftover lines, so a resumed document is printed in
        // the same condensed type as a new one.
        EnviarTexto(Comando_Incializacao + Comando_Ativar_Condensado);
        if (!BufferImpressao.isEmpty())
            ImprimirBuffer();
    } catch (...) {
        // Undoes whatever had been done by then, the lock and the open device included; the error
        // that caused it is then passed on.
        Desativar();
        throw;
    }
}

void TVUVuECFNaoFiscal::Desativar()
{
    // The test lets this run after an activation that failed before the buffer was opened. The
    // file is closed without being emptied, so lines still pending are there for the next
    // activation.
    if (m_arqBuffer) {
        m_arqBuffer->close();
        m_arqBuffer.reset();
    }
    m_arquivo.Liberar();
    TVUVuECFClass::Desativar();
}

// ---- state rules ------------------------------------------------------------------------------------------------

TVUVuECFEstado TVUVuECFNaoFiscal::GetEstado()
{
    if (!Ativo())
        return estNaoInicializada;
    TVUVuECFEstado s = Estado;
    // Relies on the enumeration's order, where the states from estLivre up are the working ones.
    // Days are compared, not times: with the movement on the 10th and the clock on the 11th,
    // estLivre becomes estRequerZ, estBloqueada becomes estRequerX and estRequerX stays.
    if (int(s) >= int(estLivre) && AgoraDispositivo().date() > DiaMovimento.date()) {
        if (s != estBloqueada && s != estRequerX)
            s = estRequerZ;
        if (s == estBloqueada)
            s = estRequerX;
    }
    // An active printer with no usable state counts as free; this is what a newly created state
    // file leads to.
    if (s == estNaoInicializada || s == estDesconhecido)
        s = estLivre;
    // Saving on a change alone keeps repeated queries from writing the file. This getter can
    // therefore write to disk, and throw if that fails.
    if (s != Estado) {
        Estado = s;
        SalvarEstado();
    }
    return s;
}

void TVUVuECFNaoFiscal::IniciarDocumento(bool NovoDia)
{
    const QDateTime agora = AgoraDispositivo();
    // A clock set back would put documents before the movement's date, so it is refused. After a
    // reload DiaMovimento is midnight, so only an earlier day fails; within the session that
    // opened the day, its time counts too.
    if (agora < DiaMovimento)
        throw EVUVuECFErro(QStringLiteral("Erro ! A Data da Impressora: ") + DiaMovimento.toString(kFormatoData)
                           + QStringLiteral("‚ maior do que a Data atual: ") + agora.toString(kFormatoData));
    if (!EmLinha(1))
        throw EVUVuECFErro(QStringLiteral("Impressora: ") + ModeloStr + QStringLiteral(" não está pronta."));
    // The number is taken after both checks, so a refused document does not use one up.
    ++NumCupom;
    COOFinal = NumCupom;
    if (NovoDia) {
        // The first document of a day sets the movement's date and the first number of its range;
        // COOFinal follows every document.
        DiaMovimento = agora;
        COOInicial = NumCupom;
    }
    QStringList cabecalho;
    InserirCabecalho(cabecalho);
    try {
        // The heading is printed first, then the body goes to disk, the state is saved and the
        // body is printed. A failed save thus stops the document with nothing but its heading on
        // paper.
        ImprimirLinhas(cabecalho);
        GravarBufferEmArquivo();
        SalvarEstado();
        ImprimirBuffer();
    } catch (...) {
        // A document reported as failed must not come out at the next activation, so its lines are
        // dropped from memory and file. An error while clearing is swallowed so that the caller
        // gets the original one.
        try {
            LimparBuffer();
        } catch (...) {
        }
        throw;
    }
}

// ---- getters ----------------------------------------------------------------------------------------------------

QString TVUVuECFNaoFiscal::GetNumCupom() { return digitos(NumCupom, 6); }
QString TVUVuECFNaoFiscal::GetNumECF() { return NumECF; }
QString TVUVuECFNaoFiscal::GetNumSerie() { return NumSerie; }
QString TVUVuECFNaoFiscal::GetNumVersao() { return kVersao; }
// Rounded on the way out; the member keeps its full precision for further sums.
double TVUVuECFNaoFiscal::GetSubTotal() { return Arredonda2(SubTotal); }
double TVUVuECFNaoFiscal::GetTotalPago() { return Arredonda2(TotalPago); }
QString TVUVuECFNaoFiscal::GetCNPJ() { return CNPJ; }
QString TVUVuECFNaoFiscal::GetIE() { return IE; }
QString TVUVuECFNaoFiscal::GetIM() { return IM; }
QString TVUVuECFNaoFiscal::GetPAF() { return PAF; }

QString TVUVuECFNaoFiscal::GetCliche()
{
    QString r;
    // The heading as it is centred on paper, without the condensed command that InserirCabecalho
    // puts before the first line.
    for (const QString& l : Cabecalho)
        r += Centralizar(l, Colunas) + QStringLiteral("\r\n");
    return r;
}

QString TVUVuECFNaoFiscal::GetUsuarioAtual() { return QStringLiteral("0001"); }
QDateTime TVUVuECFNaoFiscal::GetDataHoraSB() { return {QDate(2004, 7, 19), QTime(8, 7, 0)}; }
QString TVUVuECFNaoFiscal::GetSubModeloECF() { return QStringLiteral("BETA"); }
QDateTime TVUVuECFNaoFiscal::GetDataMovimento() { return DiaMovimento; }
double TVUVuECFNaoFiscal::GetGrandeTotal() { return Arredonda2(GrandeTotal); }
QString TVUVuECFNaoFiscal::GetNumCRO() { return digitos(CRO, 3); }
QString TVUVuECFNaoFiscal::GetNumCCF() { return digitos(NumCCF, 6); }
QString TVUVuECFNaoFiscal::GetNumGNF() { return digitos(NumGNF, 6); }
QString TVUVuECFNaoFiscal::GetNumGRG() { return digitos(NumGRG, 6); }
QString TVUVuECFNaoFiscal::GetNumCDC() { return digitos(NumCDC, 6); }
double TVUVuECFNaoFiscal::GetVendaBruta() { return Arredonda2(VendaBruta); }

double TVUVuECFNaoFiscal::GetTotalSubstituicaoTributaria()
{
    // Place 0 is the "FF" entry of the initial table; the two getters below read "NN" and "II" at
    // places 1 and 2. A shorter table gives zero.
    return TabelaAliquotas.size() > 0 ? Arredonda2(TabelaAliquotas[0].TotalDia) : 0;
}
double TVUVuECFNaoFiscal::GetTotalNaoTributado()
{
    return TabelaAliquotas.size() > 1 ? Arredonda2(TabelaAliquotas[1].TotalDia) : 0;
}
double TVUVuECFNaoFiscal::GetTotalIsencao()
{
    return TabelaAliquotas.size() > 2 ? Arredonda2(TabelaAliquotas[2].TotalDia) : 0;
}

int TVUVuECFNaoFiscal::GetNumUltimoItem() { return int(ItensCupom.size()); }
bool TVUVuECFNaoFiscal::GetHorarioVerao() { return HorarioVerao; }
bool TVUVuECFNaoFiscal::GetArredonda() { return ArredondaItemMFD; }

void TVUVuECFNaoFiscal::MudaHorarioVerao()
{
    HorarioVerao = !HorarioVerao;
    try {
        SalvarEstado();
    } catch (...) {
        // The change is taken back when it could not be saved, so memory and file keep agreeing.
        HorarioVerao = !HorarioVerao;
        throw;
    }
}

void TVUVuECFNaoFiscal::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    if (EHorarioVerao != HorarioVerao)
        MudaHorarioVerao();
}

// ---- tables -----------------------------------------------------------------------------------------------------

void TVUVuECFNaoFiscal::CarregaAliquotas()
{
    // The base's part comes first because the loop appends to the list. Each index is the place in
    // the table plus one, so reordering the table would renumber rates that programs already refer
    // to.
    TVUVuECFClass::CarregaAliquotas();
    for (size_t i = 0; i < TabelaAliquotas.size(); ++i) {
        auto* a = new TVUVuECFAliquota;
        a->Indice = digitos(int(i) + 1, 2);
        a->Aliquota = TabelaAliquotas[i].Aliquota;
        a->Total = TabelaAliquotas[i].TotalDia;
        if (TabelaAliquotas[i].ISS)
            a->SetTipo(u'S');
        ListaAliquotas()->Add(a);
    }
}

void TVUVuECFNaoFiscal::LerTotaisAliquota() { CarregaAliquotas(); }

TVUVuECFAliquota* TVUVuECFNaoFiscal::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    const QString t = AliquotaICMS.trimmed().toUpper();
    const QChar primeiro = t.isEmpty() ? QChar() : t[0];
    // The caller's text is replaced by the index of the fixed entry: "FF" becomes "01". The null
    // result here does not mean the rate is unknown; the answer is in the changed argument.
    if (primeiro == u'F' || primeiro == u'N' || primeiro == u'I') {
        AliquotaICMS = primeiro == u'F' ? QStringLiteral("01") : primeiro == u'N' ? QStringLiteral("02")
                                                                                   : QStringLiteral("03");
        return nullptr;
    }
    if (primeiro == u'T')
        AliquotaICMS = QStringLiteral("T") + PadEsquerda(t.mid(1, 2), 2, u'0');
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFNaoFiscal::ProgramaAliquota(double Aliquota, QChar Tipo, const QString&)
{
    // A rate counts as already there when both its value and its ISS kind match, so the same
    // percentage may exist once for each kind.
    for (const auto& a : TabelaAliquotas)
        if (a.Aliquota == Aliquota && a.ISS == (Tipo == u'S'))
            return;
    const QChar tipo = Tipo.toUpper();
    // The snapshot must precede the change, or a failed save would restore a table that already
    // has the new rate.
    GuardarCopia();
    TabelaAliquotas.push_back({Aliquota, tipo == u'S', 0, FloatToStr(Aliquota)});
    try {
        SalvarEstado();
    } catch (...) {
        FalhaAposImpressao(QStringLiteral("ProgramaAliquota"), false);
    }
    // A list not loaded yet is left alone, as CarregaAliquotas will build it from the table, new
    // rate included. Reaching this point means the save succeeded, since FalhaAposImpressao
    // throws.
    if (ListaAliquotas()) {
        auto* a = new TVUVuECFAliquota;
        a->Indice = digitos(ListaAliquotas()->Count() + 1, 2);
        a->Aliquota = Aliquota;
        if (tipo == u'S')
            a->SetTipo(u'S');
        ListaAliquotas()->Add(a);
    }
}

void TVUVuECFNaoFiscal::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    for (const auto& f : TabelaFormasPagamento) {
        auto* n = new TVUVuECFFormaPagamento;
        n->Indice = f.Indice;
        n->Descricao = f.Descricao;
        n->Total = f.TotalDia;
        // The table does not keep this setting, so a reloaded form permits it whatever was passed
        // when it was programmed.
        n->PermiteVinculado = true;
        ListaFormasPagamento()->Add(n);
    }
}

void TVUVuECFNaoFiscal::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

TVUVuECFFormaPagamento* TVUVuECFNaoFiscal::AchaFPGDescricao(const QString& Descricao, bool BuscaExata,
                                                            bool IgnorarCase, bool IgnorarAcentos)
{
    if (auto* f = TVUVuECFClass::AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos))
        return f;
    // A search can add to the table: an unknown description is programmed, saved and looked up
    // again. It works on a copy because ProgramaFormaPagamento pads its argument, and a failed
    // save reaches the caller as an exception.
    QString d = Descricao;
    ProgramaFormaPagamento(d, true);
    return TVUVuECFClass::AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}

void TVUVuECFNaoFiscal::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString&)
{
    // Blanks at the ends and case are ignored, since stored descriptions are padded: "Dinheiro"
    // matches "DINHEIRO". A repeated one returns without changing the caller's text or the file.
    for (const auto& f : TabelaFormasPagamento)
        if (f.Descricao.trimmed().toUpper() == Descricao.trimmed().toUpper())
            return;
    // The caller's own text is changed to exactly 20 characters, padded or cut, so that it equals
    // what was stored.
    Descricao = PadDireita(Descricao, 20);
    GuardarCopia();
    // The index follows the table's size, taken before the entry is added: with "01" alone there,
    // the new one is "02".
    const QString indice = digitos(int(TabelaFormasPagamento.size()) + 1, 2);
    TabelaFormasPagamento.push_back({Descricao, 0, indice});
    try {
        SalvarEstado();
    } catch (...) {
        FalhaAposImpressao(QStringLiteral("ProgramaFormaPagamento"), false);
    }
    if (ListaFormasPagamento()) {
        auto* n = new TVUVuECFFormaPagamento;
        n->Indice = indice;
        n->Descricao = Descricao;
        n->PermiteVinculado = PermiteVinculado;
        ListaFormasPagamento()->Add(n);
    }
}

void TVUVuECFNaoFiscal::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    for (const auto& c : TabelaComprovantes) {
        auto* n = new TVUVuECFComprovanteNaoFiscal;
        n->Indice = c.Indice;
        n->Descricao = c.Descricao;
        n->Total = c.TotalDia;
        n->PermiteVinculado = true;
        ListaComprovantesNaoFiscais()->Add(n);
    }
}

void TVUVuECFNaoFiscal::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

TVUVuECFComprovanteNaoFiscal* TVUVuECFNaoFiscal::AchaCNFDescricao(const QString& Descricao, bool BuscaExata,
                                                                  bool IgnorarCase)
{
    if (auto* c = TVUVuECFClass::AchaCNFDescricao(Descricao, BuscaExata, IgnorarCase))
        return c;
    QString d = Descricao;
    // As with payment forms, an unknown description is programmed during the search, here with
    // type "V", which lets the receipt be linked.
    ProgramaComprovanteNaoFiscal(d, QStringLiteral("V"));
    return TVUVuECFClass::AchaCNFDescricao(Descricao, BuscaExata, IgnorarCase);
}

void TVUVuECFNaoFiscal::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString&)
{
    for (const auto& c : TabelaComprovantes)
        if (c.Descricao.trimmed().toUpper() == Descricao.trimmed().toUpper())
            return;
    QString tipo = Tipo.toUpper();
    // The type decides nothing but PermiteVinculado on the new list entry, and an empty one counts
    // as "V". It is not stored in the table, so CarregaComprovantesNaoFiscais later sets the
    // permission to true for each receipt.
    if (tipo.isEmpty())
        tipo = QStringLiteral("V");
    Descricao = PadDireita(Descricao, 20);
    GuardarCopia();
    const QString indice = digitos(int(TabelaComprovantes.size()) + 1, 2);
    TabelaComprovantes.push_back({Descricao, 0, indice});
    try {
        SalvarEstado();
    } catch (...) {
        FalhaAposImpressao(QStringLiteral("ProgramaComprovanteNaoFiscal"), false);
    }
    if (ListaComprovantesNaoFiscais()) {
        auto* n = new TVUVuECFComprovanteNaoFiscal;
        n->Indice = indice;
        n->Descricao = Descricao;
        n->PermiteVinculado = tipo == QLatin1String("V");
        ListaComprovantesNaoFiscais()->Add(n);
    }
}

} // namespace tavoren
