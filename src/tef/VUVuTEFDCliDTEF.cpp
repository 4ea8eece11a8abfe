/*
 * Drives a payment library loaded at run time, with one function pointer per kind of transaction.
 * Inicializar must come first: it checks the event handlers, resolves the functions and identifies
 * the application. IniciarFuncao then picks a modality, calls its function and reads the receipt
 * file named after the returned control number. For a payment it has MontarResposta turn receipt
 * and log into numbered fields in m_resp, which the base class takes on to printing and pending
 * answers. Administrative operations are printed and closed inside IniciarFuncao, while payments
 * stay open until CNF or NCN. DesInicializar closes the library and clears the pointers.
 */
#include "VUVuTEFDCliDTEF.h"

#include "VUVuTEFCliSiTefComum.h"
#include "VUVuTEFD.h"

#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QFile>
#include <QLocale>
#include <QTime>

#include <cstring>
#include <vector>

namespace tavoren {

namespace {

const char* const kBibliotecaDTEF = "DPOSDRV.DLL";

// A library buffer of `tamanho` characters holding `inicial`, always zero-terminated whatever the library writes.
struct Buffer {
    // Two spare zero bytes follow the `tamanho` usable ones, and a longer initial text is cut, so
    // the copy can't run past the storage.
    explicit Buffer(int tamanho, const QString& inicial = {}) : dados(size_t(tamanho) + 2, '\0')
    {
        const QByteArray b = TextoWindows1252(inicial).left(tamanho);
        std::memcpy(dados.data(), b.constData(), size_t(b.size()));
    }
    char* p() { return dados.data(); }
    // Reads up to the first zero byte or `maximo` bytes, whichever comes first; `maximo` must not
    // exceed the storage, which is `tamanho` + 2.
    QString texto(int maximo) const
    {
        return TextoDeWindows1252(QByteArray(dados.data(), int(strnlen(dados.data(), size_t(maximo)))));
    }
    std::vector<char> dados;
};

// Leading blanks stay, because the log is read by character position and a shift at the front
// would move the fields.
QString semBrancosAFinal(QString t)
{
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// Characters from..to (counted from 1) of a log line.
QString trecho(const QString& t, int de, int ate) { return t.mid(de - 1, ate - de + 1); }

// Drops padding zeros and needless decimals: "000000012.50" becomes "12.5". Blank text doesn't
// convert and throws, so a caller with an optional field has to test for blanks first.
QString numeroCurto(const QString& t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok)
        throw EVUVuTEFErro(QStringLiteral("'%1' is not a valid floating point value").arg(t));
    return QLocale::c().toString(v, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// A blank setting counts as unset. The fallback name carries no extension, which QLibrary can
// complete with the platform's own suffix.
QString ArquivoBibliotecaDTEF()
{
    const QString configurada = LerValorRegistro(QLatin1String(kConfiguracaoBibliotecaDTEF)).trimmed();
    return configurada.isEmpty() ? ArquivoPastaPrograma(QStringLiteral("DPOSDRV")) : configurada;
}

TVUVuTEFDCliDTEF::TVUVuTEFDCliDTEF(TVUVuTEFD& Owner) : TVUVuTEFDClass(Owner, gpCliDTEF, QStringLiteral("CliDTEF"))
{
    SetResp(std::make_unique<TVUVuTEFDRespCliDTEF>());
}

// The unloading tests whether the library is loaded, so destruction after DesInicializar does no
// second unload.
TVUVuTEFDCliDTEF::~TVUVuTEFDCliDTEF() { descarregarDLL(); }

// Walks a table of exported names and the members that receive their addresses. Pointers already
// set are skipped, so a repeated call costs nothing, and after a failure the next call takes up
// again at the missing names.
void TVUVuTEFDCliDTEF::carregarDLL()
{
    // A full path: QLibrary then never walks the system's search path for a library of that name.
    m_biblioteca.setFileName(PathDLL.isEmpty() ? ArquivoBibliotecaDTEF() : PathDLL);
    // The members have different function types, so the table holds their addresses as void**. A
    // name has to stand beside the member with the matching signature, since the casts switch off
    // the compiler's check.
    const std::pair<const char*, void**> entradas[] = {
        {"InicializaDPOS", reinterpret_cast<void**>(&m_inicializa)},
        {"IdentificacaoAutomacaoComercial", reinterpret_cast<void**>(&m_identificacao)},
        {"FinalizaDPOS", reinterpret_cast<void**>(&m_finalizaDPOS)},
        {"TransacaoCartaoCredito", reinterpret_cast<void**>(&m_credito)},
        {"TransacaoCartaoDebito", reinterpret_cast<void**>(&m_debito)},
        {"TransacaoCartaoVoucher", reinterpret_cast<void**>(&m_voucher)},
        {"TransacaoCartaoFrota", reinterpret_cast<void**>(&m_frota)},
        {"TransacaoQRCode", reinterpret_cast<void**>(&m_qrcode)},
        {"TransacaoCheque", reinterpret_cast<void**>(&m_cheque)},
        {"TransacaoCancelamentoPagamento", reinterpret_cast<void**>(&m_cancelamento)},
        {"TransacaoReimpressaoCupom", reinterpret_cast<void**>(&m_reimpressao)},
        {"TransacaoResumoVendas", reinterpret_cast<void**>(&m_resumo)},
        {"TransacaoConsultaParcelas", reinterpret_cast<void**>(&m_parcelas)},
        {"TransacaoResgatePremio", reinterpret_cast<void**>(&m_resgate)},
        {"TransacaoRecargaCelular", reinterpret_cast<void**>(&m_recarga)},
        {"TransacaoCancelamentoPagamentoCompleta", reinterpret_cast<void**>(&m_cancelamentoCompleta)},
        {"ConfirmaCartao", reinterpret_cast<void**>(&m_confirmaCartao)},
        {"ConfirmaCartaoCredito", reinterpret_cast<void**>(&m_confirmaCredito)},
        {"ConfirmaCartaoDebito", reinterpret_cast<void**>(&m_confirmaDebito)},
        {"ConfirmaCartaoVoucher", reinterpret_cast<void**>(&m_confirmaVoucher)},
        {"ConfirmaCartaoFrota", reinterpret_cast<void**>(&m_confirmaFrota)},
        {"FinalizaTransacao", reinterpret_cast<void**>(&m_finalizaTransacao)},
        {"ObtemLogUltimaTransacao", reinterpret_cast<void**>(&m_log)},
        {"TransacaoPreAutorizacaoCartaoCredito", &m_preAutorizacao},
    };
    for (const auto& [nome, ponteiro] : entradas) {
        if (*ponteiro)
            continue;
        // Loading waits until a pointer is really missing. A library that can't be loaded and a
        // name it doesn't export end in the same exception, which gives the function's name.
        if (!m_biblioteca.isLoaded())
            m_biblioteca.load();
        *ponteiro = m_biblioteca.isLoaded() ? reinterpret_cast<void*>(m_biblioteca.resolve(nome)) : nullptr;
        if (!*ponteiro)
            throw EVUVuTEFDErro(QStringLiteral("Erro ao carregar a função:") + QLatin1String(nome)
                                + QStringLiteral(" de: ") + QLatin1String(kBibliotecaDTEF));
    }
}

void TVUVuTEFDCliDTEF::descarregarDLL()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
    // The addresses die with the library. They must go back to null because carregarDLL skips
    // pointers that are set, and DesInicializar and NCN test theirs before calling.
    m_inicializa = m_finalizaDPOS = m_reimpressao = m_finalizaTransacao = nullptr;
    m_identificacao = nullptr;
    m_credito = m_debito = m_voucher = m_frota = nullptr;
    m_qrcode = nullptr;
    m_cheque = nullptr;
    m_cancelamento = m_resumo = m_parcelas = m_confirmaCartao = m_confirmaCredito = m_confirmaDebito =
        m_confirmaVoucher = m_confirmaFrota = m_log = nullptr;
    m_resgate = nullptr;
    m_recarga = nullptr;
    m_cancelamentoCompleta = nullptr;
    m_preAutorizacao = nullptr;
}

// A second call returns at once. The two handlers are checked before anything is loaded, since
// IniciarFuncao and FinalizarTransacao call them without testing them.
void TVUVuTEFDCliDTEF::Inicializar()
{
    if (m_inicializado)
        return;
    if (!OnExibeMenu)
        throw EVUVuTEFDErro(QStringLiteral("Evento \"OnExibeMenu\" não programado"));
    if (!OnObtemInformacao)
        throw EVUVuTEFDErro(QStringLiteral("Evento \"OnObtemInformacao\" não programado"));
    // The order matters: the pointers must be resolved before the library is started, and the
    // application identifies itself after the start. An exception in loading leaves m_inicializado
    // false, so the call can be repeated.
    carregarDLL();
    m_inicializa();
    m_identificacao(TextoWindows1252(m_owner.Identificacao.NomeAplicacao).constData(),
                    TextoWindows1252(m_owner.Identificacao.VersaoAplicacao).constData(), "11");
    // Set ahead of the check of pending transactions, so the driver already counts as initialised
    // should that check come back to it.
    m_inicializado = true;
    GravaLog(Name() + QStringLiteral(" Inicializado CliDTEF"));
    VerificarTransacoesPendentesClass(true);
}

void TVUVuTEFDCliDTEF::DesInicializar()
{
    // Null when the library was never loaded, so this method may be called without Inicializar.
    // The closing call has to precede the unloading, which clears the pointer.
    if (m_finalizaDPOS)
        m_finalizaDPOS();
    descarregarDLL();
    TVUVuTEFDClass::DesInicializar();
}

void TVUVuTEFDCliDTEF::AtivarGP()
{
    throw EVUVuTEFDErro(QStringLiteral("CliDTEF não pode ser ativado localmente"));
}

// The folder is used as a plain prefix and no separator is added: prefix "rec/", control "101530"
// and terminal "001" give "rec/101530.001".
QString TVUVuTEFDCliDTEF::arquivoComprovante(const QString& Controle) const
{
    return m_pastaComprovantes + Controle + QLatin1Char('.') + NumeroTerminal;
}

// Returns 0 on success and -1 when the operator leaves the administrative menu. Any other outcome
// throws, including a modality with no function, where `codigo` keeps its -1. Payments leave their
// answer in m_resp; administrative ones are printed and closed before the return.
int TVUVuTEFDCliDTEF::IniciarFuncao(int Modalidade, const QString& Header, QString Documento, double Valor)
{
    if (RequisicaoEmAndamento())
        throw EVUVuTEFDErro(QStringLiteral("Requisição anterior não concluida"));
    VerificarInicializado();
    int modalidade = Modalidade;
    if (Header == QLatin1String("CRT")) {
        // Starts at -1 so that a handler which leaves it untouched is refused. The chosen number
        // is the modality itself, without a table in between.
        int item = -1;
        OnObtemInformacao(item);
        if (item < 1)
            throw EVUVuTEFDErro(QStringLiteral("Tipo de cartão não informado"));
        modalidade = item;
    } else if (Header == QLatin1String("ADM")) {
        static const QStringList opcoes = {
            QStringLiteral("Cancelamento"),      QStringLiteral("Consulta de Parcelas"),
            QStringLiteral("Reimpressão"),       QStringLiteral("Resumo das Vendas"),
            QStringLiteral("Resgate de Prêmios"), QStringLiteral("Recarga de Celular"),
            QStringLiteral("Cancelamento via Qr Code")};
        // Runs parallel to `opcoes`: choosing index 2, "Reimpressão", gives modality 7. An option
        // added to one list needs its number at the same place in the other.
        static const int modalidades[] = {6, 9, 7, 8, 11, 12, 14};
        int item = -1;
        bool voltar = false, primeira = true;
        do {
            // The handler leaves the menu by asking to go back with item 30; the test sees it on
            // the next pass, before `item` is reset. Going back with another item shows the menu
            // again.
            if (!primeira && item == 30)
                return -1;
            primeira = false;
            item = -1;
            voltar = false;
            OnExibeMenu(QStringLiteral("Selecione a operação desejada"), opcoes, item, voltar);
        } while (voltar);
        // An index outside the list keeps the modality passed in. ADM passes 0, which matches no
        // case below and so ends in the exception for code -1.
        if (item >= 0 && item < opcoes.size())
            modalidade = modalidades[item];
    }

    const QDateTime agora = QDateTime::currentDateTime();
    const QString data = agora.toString(QStringLiteral("yyyyMMdd")), hora = agora.toString(QStringLiteral("HHmmss"));
    // Twelve digits in cents, without a separator: 12.5 is formatted "12.50", stripped to "1250"
    // and padded to "000000001250". Both separators are removed, so the formatter's choice of
    // decimal sign doesn't matter.
    const QString valor = FormatFloat(QStringLiteral("0.00"), Valor)
                              .remove(QLatin1Char(','))
                              .remove(QLatin1Char('.'))
                              .rightJustified(12, QLatin1Char('0'));
    // Exactly six characters: "1234" becomes "001234", while "12345678" keeps its first six,
    // "123456". An empty document goes out as "000000".
    const QString documento = Documento.rightJustified(6, QLatin1Char('0')).left(6);
    QString controle = hora;
    GravaLog(QStringLiteral("*** IniciaFuncaoDPOS. Modalidade: ") + Header + QStringLiteral(" Valor: ") + valor
             + QStringLiteral(" Documento: ") + documento + QStringLiteral(" Data: ") + data
             + QStringLiteral(" Hora: ") + hora);

    const QByteArray v = valor.toLatin1(), d = documento.toLatin1();
    // Goes in holding the time as HHmmss and may come back changed; the text after the call is the
    // control number that names the receipt file.
    Buffer c(6, controle);
    int codigo = -1;
    switch (modalidade) {
    case 1: codigo = m_credito(v.constData(), d.constData(), c.p()); break;
    case 2: codigo = m_debito(v.constData(), d.constData(), c.p()); break;
    case 3: codigo = m_voucher(v.constData(), d.constData(), c.p()); break;
    case 10: codigo = m_frota(v.constData(), d.constData(), c.p()); break;
    case 13: codigo = m_qrcode(v.constData(), d.constData(), c.p(), ""); break;
    case 5: codigo = m_cheque(v.constData(), d.constData(), c.p(), "00", "000", "00000000", "000"); break;
    case 6: {
        // The cancellation reports its control number through a buffer of its own, so `c` plays no
        // part here and is left out of the reading after the switch.
        Buffer saida(6);
        codigo = m_cancelamento(saida.p());
        controle = semBrancosAFinal(saida.texto(6));
        break;
    }
    case 7: codigo = m_reimpressao(); break;
    case 8: codigo = m_resumo(c.p()); break;
    case 9: codigo = m_parcelas(c.p()); break;
    case 11: codigo = m_resgate(d.constData(), c.p()); break;
    case 12: codigo = m_recarga("00", "000000000", c.p()); break;
    case 14: {
        Buffer a(14), b(8), saida(8);
        codigo = m_cancelamentoCompleta(a.p(), b.p(), saida.p(), "S", "Q");
        controle = saida.texto(8);
        break;
    }
    default: break;
    }
    // Modalities 6 and 14 have already set `controle` from their own buffers, which reading `c`
    // would overwrite with the time. With code -1 the time stays as it was.
    if (modalidade != 6 && modalidade != 14 && codigo != -1)
        controle = c.texto(6);

    // Modality 11 is absent, so it isn't closed here; it also skips the whole answer step below.
    const bool administrativa = QList<int>{4, 6, 7, 8, 9, 12, 14}.contains(modalidade);
    // The library keeps an administrative transaction open until it is confirmed, whatever came of it.
    const auto fecharAdministrativa = [&] {
        if (administrativa) {
            // The results of both calls are ignored, so a failure here doesn't replace the outcome
            // already reached.
            Buffer nsu(6, controle);
            m_confirmaCredito(nsu.p());
            m_finalizaTransacao();
        }
    };
    // Covers reading and printing as well as the library's code: a missing receipt or a printer
    // error must also close an administrative transaction before the exception goes on.
    try {
        if (codigo != 0)
            throw EVUVuTEFDErro(QStringLiteral("Retorno DTEF -> ") + QString::number(codigo));
        if (modalidade != 11) {
            m_resp->Clear();
            const int id = proximoID();
            // Applies to the stored answer alone; the library has already received the padded
            // document.
            if (Documento.isEmpty())
                Documento = QString::number(id);
            // These two are looked for under a fixed name instead of the control number, and a
            // missing file is accepted without printing. The file is deleted before printing, so a
            // later call can't take it for its own receipt.
            if (modalidade == 7 || modalidade == 9) {
                const QString ultimo = m_pastaComprovantes + QStringLiteral("ULTIMO.PRN");
                if (QFile::exists(ultimo)) {
                    const QStringList linhas = LerLinhasTEF(ultimo);
                    ApagarArquivoTEF(ultimo);
                    ImprimirComprovantes(linhas);
                }
            } else if (administrativa || modalidade == 4) {
                // Here the file is deleted after printing, so a failed print leaves the receipt on
                // disk.
                const QString arquivo = arquivoComprovante(controle);
                ImprimirComprovantes(LerLinhasTEF(arquivo));
                ApagarArquivoTEF(arquivo);
            } else {
                // The order is needed: the library's fields go in first, the internal ones are
                // added to them, and ConverterConteudo reads the finished set into the answer's
                // members. The receipt file isn't deleted in this branch.
                m_resp->Conteudo.SetLinhas(MontarResposta(controle, LerLinhasTEF(arquivoComprovante(controle))));
                GravarInternasResposta(m_resp->Conteudo, Header, id, Valor, QString::number(modalidade), Documento,
                                       QStringLiteral("IMPRIMINDO..."));
                m_resp->TipoGP = gpCliDTEF;
                m_resp->ConverterConteudo();
            }
        }
    } catch (...) {
        fecharAdministrativa();
        throw;
    }
    fecharAdministrativa();
    return codigo;
}

// The buffer works both ways: its text on entry selects the log, "LOGESTENDIDO" for the extended
// one and empty for the normal one, and the library overwrites it. Trailing blanks go, so a
// position past the end yields an empty piece.
QString TVUVuTEFDCliDTEF::obterLog(bool Estendido)
{
    Buffer b(256, Estendido ? QStringLiteral("LOGESTENDIDO") : QString());
    m_log(b.p());
    return semBrancosAFinal(b.texto(258));
}

// Reads the receipt's lines and the log of the last transaction, so it has to run before another
// transaction replaces that log. The result is a list of "key = value" lines, with the values cut
// from the logs by position.
QStringList TVUVuTEFDCliDTEF::MontarResposta(const QString& Controle, const QStringList& Linhas)
{
    QStringList via1, via2;
    bool primeira = true;
    for (const QString& l : Linhas) {
        (primeira ? via1 : via2) << l;
        // The marker line closes the first copy and still belongs to it; what follows is the
        // second. Without a marker all lines go to the first copy and the second is empty.
        if (primeira && l.contains(QLatin1String("NSU D-TEF")))
            primeira = false;
    }
    const QString log = obterLog(false), estendido = obterLog(true);

    struct Tipo {
        const char *sigla, *codigo, *texto;
    };
    static const Tipo tipos[] = {
        {"CHQ", "00", "Cheque"},           {"CDB", "01", "Cartão de Débito"},  {"CCR", "02", "Cartão de Crédito"},
        {"CCV", "03", "Cartão tipo Voucher"}, {"CEL", "04", "Recarga Celular"}, {"QRC", "05", "QR Code"},
        {"CCD", "06", "Crediário"},        {"CPR", "07", "Private Label"}};
    // Stays in force when the log's three letters match no row of the table.
    QString tipo = QStringLiteral("99"), textoTipo = QStringLiteral("Outros Cartões");
    for (const Tipo& t : tipos)
        if (trecho(log, 11, 13) == QLatin1String(t.sigla)) {
            tipo = QLatin1String(t.codigo);
            textoTipo = QString::fromUtf8(t.texto);
        }
    const QString forma = trecho(log, 112, 113);
    static const QStringList formas = {QStringLiteral("AV"), QStringLiteral("PD"), QStringLiteral("PS"),
                                       QStringLiteral("PC")};
    // The place in `formas` is the code: "PS" is at index 2 and gives "02", so a "CCR" log yields
    // "0202" in field 100. An unknown form adds nothing and leaves "02".
    const QString codigoForma = formas.contains(forma)
                                    ? QStringLiteral("0") + QString::number(formas.indexOf(forma))
                                    : QString();

    QStringList r;
    const auto linha = [&r](int id, const QString& valor) { r << ChaveTEF(id, 0) + QStringLiteral(" = ") + valor; };
    linha(134, Controle);
    linha(100, tipo + codigoForma);
    linha(101, textoTipo);
    linha(102, QStringLiteral("T.E.F."));
    // Moves the year to the front and keeps the time: characters 14 to 27 read as DDMMYYYYhhmmss
    // become YYYYMMDDhhmmss.
    linha(105, trecho(log, 18, 21) + trecho(log, 16, 17) + trecho(log, 14, 15) + trecho(log, 22, 27));
    linha(121, EscaparCliSiTef(via1.join(QStringLiteral("\r\n"))));
    linha(122, EscaparCliSiTef(via2.join(QStringLiteral("\r\n"))));
    if (tipo == QLatin1String("04")) {
        // The row number sets the field: row 0 fills 123 from characters 14 to 21, and row 5 fills
        // 128 from 81 to 120.
        const int trechos[][2] = {{14, 21}, {22, 27}, {47, 58}, {62, 73}, {74, 78}, {81, 120}};
        for (int i = 0; i < 6; ++i)
            linha(123 + i, trecho(log, trechos[i][0], trechos[i][1]).trimmed());
    }
    if (tipo == QLatin1String("01"))
        linha(130, numeroCurto(trecho(log, 215, 226)));
    // The two digits sit elsewhere in the log for type 06 than for 01, 02 and 03. The remaining
    // types write no field 131.
    if (tipo == QLatin1String("06"))
        linha(131, trecho(log, 50, 51));
    else if (tipo == QLatin1String("01") || tipo == QLatin1String("02") || tipo == QLatin1String("03"))
        linha(131, trecho(log, 60, 61));
    linha(132, trecho(estendido, 75, 78));
    linha(133, tipo == QLatin1String("05") ? trecho(log, 147, 152) : trecho(log, 167, 172));
    // The blank test must come first because numeroCurto throws on blanks. A discount of zero is
    // left out altogether.
    if (const QString desconto = trecho(estendido, 51, 62); !desconto.trimmed().isEmpty()
        && numeroCurto(desconto).toDouble() > 0)
        linha(135, numeroCurto(desconto));
    linha(140, trecho(estendido, 120, 133));
    return r;
}

void TVUVuTEFDCliDTEF::ImprimirComprovantes(const QStringList& Linhas) { imprimirComprovantesGerencial(Linhas, 5); }

// Confirms one card by its kind and, when `Confirma` is set, closes the library's transaction too.
// Modality "0" is logged and nothing more; ADM uses it because IniciarFuncao has already closed
// the operation.
void TVUVuTEFDCliDTEF::FinalizarTransacao(const QString& Modalidade, bool Confirma, const QString& Documento,
                                          const QString& NSU)
{
    const QDateTime agora = QDateTime::currentDateTime();
    GravaLog(QStringLiteral("*** FinalizaTransacaoDPOS. Confirma: ") + (Confirma ? QStringLiteral("SIM") : QStringLiteral("NAO"))
             + QStringLiteral(" Documento: ") + Documento + QStringLiteral(" Data: ")
             + agora.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" Hora: ")
             + agora.toString(QStringLiteral("HHmmss")));
    if (Modalidade == QLatin1String("0"))
        return;
    VerificarInicializado();
    // Starts at 0, unlike in IniciarFuncao, so a handler that leaves it untouched gets the general
    // card confirmation. A negative answer skips the card and finalises directly.
    int item = 0;
    OnObtemInformacao(item);
    if (item < 0)
        item = -1;
    Buffer nsu(6, NSU);
    int codigo = -1;
    switch (item) {
    case -1: codigo = m_finalizaTransacao(); break;
    case 0: case 13: codigo = m_confirmaCartao(nsu.p()); break;
    case 1: codigo = m_confirmaCredito(nsu.p()); break;
    case 2: codigo = m_confirmaDebito(nsu.p()); break;
    case 3: codigo = m_confirmaVoucher(nsu.p()); break;
    case 10: codigo = m_confirmaFrota(nsu.p()); break;
    default: break;
    }
    // Without `Confirma` the card is confirmed but the transaction stays open, which lets further
    // cards of the same coupon be confirmed.
    if (codigo == 0 && Confirma)
        m_finalizaTransacao();
    if (codigo == 11) {
        m_owner.DoExibeMsg(opmOK, QStringLiteral("Transação não efetuada."));
        NCN();
    }
}

bool TVUVuTEFDCliDTEF::ProcessarRespostaPagamento(const QString& IndiceECF, double Valor)
{
    return pagamentoSemArquivo(IndiceECF, Valor);
}

// Leaving the menu gives false, whereas a library error arrives as an exception from
// IniciarFuncao.
bool TVUVuTEFDCliDTEF::ADM()
{
    if (IniciarFuncao(0, QStringLiteral("ADM"), QStringLiteral("0"), 0) != 0)
        return false;
    FinalizarTransacao(QStringLiteral("0"), true, {}, {});
    return true;
}

// The value is checked before the library is called. A refusal throws inside IniciarFuncao, so
// ProcessarRespostaPagamento isn't reached with an empty answer.
bool TVUVuTEFDCliDTEF::CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado, int)
{
    VerificarTransacaoPagamento(Valor);
    const int codigo = IniciarFuncao(0, QStringLiteral("CRT"), DocumentoVinculado, Valor);
    ProcessarRespostaPagamento(IndiceECF, Valor);
    return codigo == 0;
}

bool TVUVuTEFDCliDTEF::CHQ(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado,
                           const TVUVuTEFDCheque&)
{
    VerificarTransacaoPagamento(Valor);
    const int codigo = IniciarFuncao(5, QStringLiteral("CHQ"), DocumentoVinculado, Valor);
    ProcessarRespostaPagamento(IndiceECF, Valor);
    return codigo == 0;
}

void TVUVuTEFDCliDTEF::NCN(const QString&, const QString&, const QString&, double, const QString&)
{
    // The arguments aren't used: the library's one open transaction is closed without a card being
    // confirmed first. Before loading, the pointer is null and the call does nothing.
    if (m_finalizaTransacao)
        m_finalizaTransacao();
}

void TVUVuTEFDCliDTEF::CNF(const QString& Rede, const QString& NSU, const QString&, const QString& DocumentoVinculado)
{
    // With several cards on one coupon only the last one still unconfirmed closes the library's transaction.
    int abertas = 0;
    TVUVuTEFDRespostasPendentes& p = m_owner.RespostasPendentes();
    for (int i = 0; i < p.Count(); ++i)
        abertas += p[i]->CNFEnviado ? 0 : 1;
    // With two answers still open the count is 2 and the transaction stays open; with one it
    // closes. A count of 0 also closes, so a confirmation without pending answers isn't left
    // hanging.
    FinalizarTransacao(Rede, abertas <= 1, DocumentoVinculado, NSU);
}

// Cancels the transaction held in the current answer.
bool TVUVuTEFDCliDTEF::CNC()
{
    return CNC(m_resp->Rede, m_resp->NSU, m_resp->DataHoraTransacaoComprovante, m_resp->ValorTotal,
               m_resp->CodigoAutorizacaoTransacao);
}

bool TVUVuTEFDCliDTEF::CNC(const QString&, const QString& NSU, const QDateTime&, double Valor, const QString&)
{
    // The card is cancelled by the library's own cancellation, whose dialogue asks for the transaction; the outcome
    // is the library's, so a refused cancellation leaves the backup for the next attempt.
    GravaLog(Name() + QStringLiteral(" CNC NSU: ") + NSU);
    // A refusal by the library arrives as EVUVuTEFDErro and becomes false. Exceptions of unrelated
    // types pass through to the caller.
    try {
        return IniciarFuncao(6, QStringLiteral("CNC"), {}, Valor) == 0;
    } catch (const EVUVuTEFDErro& e) {
        GravaLog(Name() + QStringLiteral(" CNC recusado: ") + e.Mensagem());
        return false;
    }
}

} // namespace tavoren
