/*
 * Drives PayGo Web payments by turning each operation into a request to the library object m_api
 * and its outcome into a TEF answer held in m_resp. An operation first calls FazerRequisicao,
 * which starts the transaction and empties m_resp, then RealizarTransacao, which runs it and loads
 * the returned "code=value" lines into m_resp, where ConverterConteudo turns them into fields. A
 * successful result then goes to the base class for processing. Confirmation and undo both end in
 * the library's FinalizarTransacao, using the references kept in the answer. Initialisation also
 * settles the transactions left in backup files by an earlier run, so it reuses m_resp and the
 * same finalisation path.
 */
#include "VUVuTEFDPayGoWeb.h"

#include "VUVuTEFCliSiTefComum.h"
#include "VUVuTEFD.h"
#include "VUVuTEFPGWebCodigos.h"
#include "VUVuTEFPayGoRedes.h"

#include "framework/data/FormatoNumero.h"

#include <QFile>

#include <cmath>

namespace tavoren {

using namespace pgweb;

namespace {

// Splits a voucher into print lines. Blank text gives an empty list, which callers take as "no
// voucher". Carriage returns are dropped and empty lines are trimmed from the end, while those in
// the middle stay as layout: "A\r\n\r\nB\r\n" gives "A", "", "B".
QStringList linhasDe(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return {};
    QString t = texto;
    t.remove(QLatin1Char('\r'));
    QStringList l = t.split(QLatin1Char('\n'));
    while (!l.isEmpty() && l.back().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

// ---- the answer ----------------------------------------------------------------------------------------------------

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDRespPayGoWeb::Clonar() const
{
    return std::make_unique<TVUVuTEFDRespPayGoWeb>(*this);
}

// Works in two passes. The loop copies each stored line into its field, in whatever order the
// lines come; values that depend on several codes (vouchers, installments, operator message) are
// worked out afterwards with LeInformacao, when every line has been read.
void TVUVuTEFDRespPayGoWeb::ConverterConteudo()
{
    using namespace InformacaoTEF;
    ImagemComprovante1aVia.clear();
    ImagemComprovante2aVia.clear();
    Debito = Credito = Digitado = false;
    // The loop adds to this field instead of assigning it, so it must start from zero or a second
    // conversion would double the fee.
    TaxaServico = 0;
    DataHoraTransacaoCancelada = QDateTime();
    QDate dataCancelada;
    QTime horaCancelada(0, 0);

    TVUVuTEFLinha l;
    for (const QString& texto : Conteudo.Linhas()) {
        l.SetLinha(texto);
        // A reference into l, so it follows the line just loaded by SetLinha; it must not be kept
        // beyond this iteration.
        const QString& v = l.Informacao;
        // ObterDadosTransacao stores the library's values under sequence 0. A line with another
        // sequence is not a library code, even if its number matches one, so it goes to the base
        // handling.
        if (l.Sequencia != 0 && l.Identificacao != 899) {
            ProcessarTipoInterno(l);
            continue;
        }
        switch (l.Identificacao) {
        case PWINFO_TOTAMNT: ValorTotal = l.AsFloat(); break;
        case PWINFO_CURRENCY: Moeda = ISO4217ToMoeda(l.AsInteger()); break;
        case PWINFO_FISCALREF: DocumentoVinculado = v; break;
        case PWINFO_CARDTYPE:
            Credito = l.AsInteger() == 1;
            Debito = l.AsInteger() == 2;
            Voucher = l.AsInteger() == 4;
            break;
        case PWINFO_PRODUCTNAME: Instituicao = v; break;
        case PWINFO_DATETIME: DataHoraTransacaoLocal = ComoTimeStamp(v); break;
        // Kept both as a number and as text. The number is what finalizar and CNC later send back
        // to identify the transaction.
        case PWINFO_REQNUM:
            NumeroLoteTransacao = ComoInt64(v);
            IdentificacaoTransacao = v;
            break;
        // The network name also finds the acquirer's tax data. An unknown or blank name leaves the
        // fiscal fields as they were. The acquirer code is padded to three digits, so 5 becomes
        // "005".
        case PWINFO_AUTHSYST:
            Rede = v;
            if (const TVUVuTEFPayGoRede* r = v.trimmed().isEmpty() ? nullptr : TabelaRedesPayGo().BuscarPorNome(v)) {
                if (NFCeSAT.Bandeira.isEmpty())
                    NFCeSAT.Bandeira = r->NomePayGoWeb;
                NFCeSAT.CNPJCredenciadora = r->CNPJ;
                NFCeSAT.CodCredenciadora = QStringLiteral("%1").arg(r->CodigoSATCFe, 3, 10, QLatin1Char('0'));
            }
            break;
        case PWINFO_VIRTMERCH: Estabelecimento = v; break;
        // Each code sets both who finances the installments and the kind of operation. Codes not
        // listed, and unreadable values, count as a payment in full.
        case PWINFO_FINTYPE:
            switch (l.AsInteger()) {
            case 2: ParceladoPor = parcADM; TipoOperacao = opParcelado; break;
            case 4: ParceladoPor = parcLoja; TipoOperacao = opParcelado; break;
            case 8: ParceladoPor = parcNenhum; TipoOperacao = opPreDatado; break;
            case 16: ParceladoPor = parcNenhum; TipoOperacao = opOutras; break;
            default: ParceladoPor = parcNenhum; TipoOperacao = opAvista; break;
            }
            break;
        // The same code is read again below as the first installment's due date, which is why the
        // field is cleared at the end unless the sale is post-dated.
        case PWINFO_INSTALLMDATE: DataPreDatado = l.AsDate(); break;
        case PWINFO_CNFREQ: Confirmar = v.trimmed() == QLatin1String("1"); break;
        case PWINFO_AUTLOCREF: Finalizacao = v; break;
        // One reference fills three fields. It is the NSU that respostaDe matches on and that
        // finalizar returns to the library as the external reference.
        case PWINFO_AUTEXTREF:
            NSU = v;
            ReferenciaExterna = v;
            NFCeSAT.Autorizacao = v;
            break;
        case PWINFO_AUTHCODE: CodigoAutorizacaoTransacao = v; break;
        case PWINFO_AUTDATETIME: DataHoraTransacaoHost = ComoTimeStamp(v); break;
        case PWINFO_DISCOUNTAMT: Desconto = l.AsFloat(); break;
        case PWINFO_CASHBACKAMT: Saque = l.AsFloat(); break;
        // The brand has an order of preference: this name and the network's name fill it only
        // while it is empty, whereas PWINFO_CARDNAMESTD overwrites it. A non-empty standard name
        // therefore wins wherever its line appears.
        case PWINFO_CARDNAME:
            CodigoBandeiraPadrao = v;
            if (NFCeSAT.Bandeira.isEmpty())
                NFCeSAT.Bandeira = v;
            break;
        // Boarding tax and tip share one field: 5.00 of tax and 2.00 of tip give 7.00.
        case PWINFO_BOARDINGTAX: case PWINFO_TIPAMOUNT: TaxaServico += l.AsFloat(); break;
        // Date and time of the cancelled transaction come in separate lines, so they are held in
        // locals and joined after the loop. Without a time the result is midnight; without a valid
        // date it stays invalid.
        case PWINFO_TRNORIGDATE: dataCancelada = l.AsDate(); break;
        case PWINFO_TRNORIGTIME: horaCancelada = ComoHora(v); break;
        case PWINFO_TRNORIGNSU: NSUTransacaoCancelada = v; break;
        case PWINFO_TRNORIGAMNT: ValorOriginal = l.AsFloat(); break;
        case PWINFO_CARDENTMODE: Digitado = l.AsInteger() == 1 || l.AsInteger() == 256; break;
        case PWINFO_CARDFULLPAN:
        case PWINFO_DEFAULTCARDPARCPAN:
            // The number is kept as its first six and last four digits: the BIN is the first six.
            BIN = l.Identificacao == PWINFO_CARDFULLPAN ? DigitosTEF(v).left(6) : v;
            NFCeSAT.UltimosQuatroDigitos = v.right(4);
            break;
        case PWINFO_CARDEXPDATE: NFCeSAT.DataExpiracao = v; break;
        case PWINFO_CARDNAMESTD:
            NomeAdministradora = v;
            NFCeSAT.Bandeira = v;
            break;
        // Only a fallback for the last four digits: the two codes above overwrite the field, this
        // one fills it when it is empty.
        case PWINFO_CARDPARCPAN:
            if (NFCeSAT.UltimosQuatroDigitos.isEmpty())
                NFCeSAT.UltimosQuatroDigitos = v.right(4);
            break;
        case PWINFO_CHOLDERNAME: NFCeSAT.DonoCartao = v; break;
        case PWINFO_AUTHPOSQRCODE: QRCode = v; break;
        case PWINFO_DATETIMERCPT: DataHoraTransacaoComprovante = ComoTimeStamp(v); break;
        default: ProcessarTipoInterno(l); break;
        }
    }
    if (dataCancelada.isValid())
        DataHoraTransacaoCancelada = QDateTime(dataCancelada, horaCancelada);

    // Reads a text stored under sequence 0 and undoes its escaping, so that the line breaks of
    // vouchers and messages are real characters before linhasDe splits them.
    auto texto = [this](int codigo) { return DesescaparCliSiTef(LeInformacao(codigo, 0)); };
    // Vouchers.
    QString modo = LeInformacao(PWINFO_RCPTPRN, 0).trimmed();
    // With no mode given, both copies are produced. As used below, "1" selects the customer's
    // copy, "2" the shop's and "3" both.
    if (modo.isEmpty())
        modo = QStringLiteral("3");
    const QString completo = texto(PWINFO_RCPTFULL), loja = texto(PWINFO_RCPTMERCH);
    // A shop voucher that was received is kept whatever the mode says. When the mode asks for the
    // copy but no specific text came, the full voucher takes its place.
    if (modo == QLatin1String("2") || modo == QLatin1String("3") || !loja.trimmed().isEmpty())
        ImagemComprovante2aVia = linhasDe(loja.trimmed().isEmpty() ? completo : loja);
    if (modo == QLatin1String("1") || modo == QLatin1String("3")) {
        const QString curta = texto(PWINFO_RCPTCHSHORT), cheia = texto(PWINFO_RCPTCHOLDER);
        // The customer's copy is picked in three steps: the preferred size, then the other size,
        // then the full voucher. The preference comes from ViaClienteReduzida, which must be set
        // before the conversion.
        QString via = ViaClienteReduzida ? curta : cheia;
        if (via.trimmed().isEmpty())
            via = ViaClienteReduzida ? cheia : curta;
        if (via.trimmed().isEmpty())
            via = completo;
        ImagemComprovante1aVia = linhasDe(via);
    }
    QtdLinhasComprovante = int(std::max(ImagemComprovante1aVia.size(), ImagemComprovante2aVia.size()));

    // Installments, computed in ten-thousandths so that the last one takes what the others left.
    Parcelas.clear();
    QtdParcelas = ComoInteiro(LeInformacao(PWINFO_INSTALLMENTS, 0));
    if (QtdParcelas >= 1) {
        QDate vencimento = ComoData(LeInformacao(PWINFO_INSTALLMDATE, 0));
        // Without a due date from the library, the first installment falls 30 days after the local
        // transaction date; the following ones are spaced 30 days apart.
        if (!vencimento.isValid())
            vencimento = DataHoraTransacaoLocal.date().addDays(30);
        auto unidades = [](double v) { return qint64(std::llround(v * 10000)); };
        qint64 regular = unidades(ComoValor(LeInformacao(PWINFO_INSTALLMAMNT, 0)));
        // A zero or absent installment amount is replaced by an equal share of the total, and an
        // absent first amount by the regular one.
        if (regular == 0)
            regular = unidades(ArredondarABNT(ValorTotal / QtdParcelas));
        qint64 primeira = unidades(ComoValor(LeInformacao(PWINFO_INSTALLM1AMT, 0)));
        if (primeira == 0)
            primeira = regular;
        qint64 restante = unidades(ValorTotal);
        for (int i = 1; i <= QtdParcelas; ++i) {
            // The test for the last installment comes first, so a single installment takes the
            // whole total. For 100.00 in three with a regular amount of 33.33, the units left go
            // 1000000, 666700, 333400, and the last installment is 33.34; the sum matches the
            // total exactly.
            const qint64 valor = i == QtdParcelas ? restante : i == 1 ? primeira : regular;
            Parcelas << TVUVuTEFRespParcela{vencimento, double(valor) / 10000, NSU};
            restante -= valor;
            vencimento = vencimento.addDays(30);
        }
    }
    if (TipoOperacao != opPreDatado)
        DataPreDatado = QDate();
    // A payment with a QR code is marked for confirmation even if the library did not ask for it.
    // This flag decides whether CNF and NCN act and whether a backup file is settled at start-up.
    Confirmar = Confirmar || !QRCode.isEmpty();
    // An absent return code does not equal "0", so an answer without one counts as not approved.
    TransacaoAprovada = LeInformacao(PWINFO_RET, 0).trimmed() == QLatin1String("0");
    if (TransacaoAprovada) {
        TextoEspecialOperador = texto(PWINFO_RESULTMSG);
    } else {
        // For a refused transaction the cancellation message is preferred, and the general result
        // message is used only if that one is blank.
        TextoEspecialOperador = texto(PWINFO_CNCDSPMSG);
        if (TextoEspecialOperador.trimmed().isEmpty())
            TextoEspecialOperador = texto(PWINFO_RESULTMSG);
    }
    // For this card on this network, the NSU stands in for a missing authorisation code.
    if (CodigoAutorizacaoTransacao.isEmpty() && Instituicao.toUpper() == QLatin1String("BANRICOMPRAS")
        && Rede.toUpper() == QLatin1String("VERO"))
        CodigoAutorizacaoTransacao = NSU;
    // The operator text is never left blank. Otherwise a single leading carriage return is
    // removed, so the message does not begin with a line break.
    if (TextoEspecialOperador.trimmed().isEmpty())
        TextoEspecialOperador = QStringLiteral("TRANSACAO FINALIZADA");
    else if (TextoEspecialOperador.startsWith(QLatin1Char('\r')))
        TextoEspecialOperador.remove(0, 1);
}

// ---- the driver ----------------------------------------------------------------------------------------------------

TVUVuTEFDPayGoWeb::TVUVuTEFDPayGoWeb(TVUVuTEFD& Owner) : TVUVuTEFDClass(Owner, gpPayGoWeb, QStringLiteral("PayGoWeb"))
{
    SetResp(std::make_unique<TVUVuTEFDRespPayGoWeb>());
    m_api.OnGravarLog = [this](const QString& Linha, bool&) { GravaLog(Linha); };
    m_api.OnExibeQRCode = [this](const QString& Dados) { m_owner.DoExibeQRCode(Dados); };
    // Status is passed on by reference: what AvaliarTransacaoPendenteAPI writes into it is the
    // decision handed back to the library.
    m_api.OnTransacaoPendente = [this](uint32_t& Status, const QString& ReqNum, const QString& LocRef,
                                       const QString& ExtRef, const QString& VirtMerch, const QString& AuthSyst) {
        AvaliarTransacaoPendenteAPI(Status, ReqNum, LocRef, ExtRef, VirtMerch, AuthSyst);
    };
}

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDPayGoWeb::CriarResposta(TVUVuTEFDTipo) const
{
    return std::make_unique<TVUVuTEFDRespPayGoWeb>();
}

// Does nothing once initialised. The settings are copied to the API before it is switched on, and
// pending transactions are settled only after that because finalising them needs the API. The flag
// is set last, so an exception on the way leaves it unset and the next call repeats the whole
// sequence.
void TVUVuTEFDPayGoWeb::Inicializar()
{
    if (m_inicializado)
        return;
    m_api.SetSoftwareHouse(m_owner.Identificacao.SoftwareHouse);
    m_api.SetNomeAplicacao(m_owner.Identificacao.NomeAplicacao);
    m_api.SetVersaoAplicacao(m_owner.Identificacao.VersaoAplicacao);
    m_api.SuportaDesconto = m_owner.SuportaDesconto;
    m_api.SuportaSaque = m_owner.SuportaSaque;
    m_api.ImprimirViaClienteReduzida = m_owner.ImprimirViaClienteReduzida;
    m_api.SetInicializada(true);
    GravaLog(Name() + QStringLiteral(" Inicializado ") + Name());
    VerificarTransacoesPendentesClass(false);
    m_inicializado = true;
}

void TVUVuTEFDPayGoWeb::DesInicializar()
{
    m_api.SetInicializada(false);
    TVUVuTEFDClass::DesInicializar();
}

void TVUVuTEFDPayGoWeb::AtivarGP()
{
    throw EVUVuTEFDErro(QStringLiteral("AtivarGP não se aplica a ") + Name());
}

// Starts a transaction and prepares an empty answer for it. Anything a caller needs from the
// previous answer must be read before this call, because m_resp is cleared here. The clearing
// comes after IniciarTransacao, so if starting throws, the previous answer is still intact.
void TVUVuTEFDPayGoWeb::FazerRequisicao(uint16_t Operacao, const QString& Header, const TVUVuTEFParametros& Extras,
                                        int Moeda, const QString& DocumentoVinculado, double Valor)
{
    GravaLog(QStringLiteral("FazerRequisicao: Oper:") + PWOPERToString(uint8_t(Operacao)) + QStringLiteral(", Header:")
             + Header + QStringLiteral(", Valor:") + FormatFloat(QStringLiteral("0.00"), Valor)
             + QStringLiteral(", Documento:") + DocumentoVinculado);
    // With several cards in one sale, the earlier payments are dealt with before the new one is
    // started.
    if (TransacaoEPagamento(Header) && m_owner.MultiplosCartoes)
        ConfirmarTransacoesAnteriores();
    m_req.Clear();
    m_req.SetHeader(Header);
    m_req.SetDocumentoVinculado(DocumentoVinculado);
    m_req.SetValorTotal(Valor);
    TVUVuTEFParametros parametros;
    // The amount travels as an integer with two implied decimals: 12.34 is sent as 1234. It is
    // rounded before the truncation because a product such as 0.29 * 100 is slightly below 29 in
    // binary and would be cut to 28. A value of zero or less sends neither amount nor currency.
    if (Valor > 0) {
        parametros << QStringLiteral("%1=2").arg(int(PWINFO_CURREXP))
                   << QStringLiteral("%1=%2").arg(int(PWINFO_TOTAMNT)).arg(qint64(std::trunc(ArredondarCentavos(Valor * 100))))
                   << QStringLiteral("%1=%2").arg(int(PWINFO_CURRENCY)).arg(MoedaToISO4217(Moeda));
    }
    if (!DocumentoVinculado.isEmpty())
        parametros << QStringLiteral("%1=%2").arg(int(PWINFO_FISCALREF)).arg(DocumentoVinculado.trimmed());
    parametros << Extras;
    m_api.IniciarTransacao(uint8_t(Operacao), parametros);
    m_resp->Clear();
    ++m_contador;
    // The answer needs a document even when the sale gave none, so the request counter is used in
    // its place. Only the answer gets this substitute; the library receives no fiscal reference in
    // that case.
    const QString documento = DocumentoVinculado.isEmpty() ? QString::number(m_contador) : DocumentoVinculado;
    m_resp->GravaInformacao(899, 100, Header);
    m_resp->GravaInformacao(899, 101, QString::number(m_contador));
    m_resp->GravaInformacao(899, 102, documento);
    m_resp->TipoGP = gpPayGoWeb;
}

// The answer is filled on failure as well: when the execution throws, the data is collected first
// and the exception then continues, so the caller finds in m_resp what the library reported.
bool TVUVuTEFDPayGoWeb::RealizarTransacao()
{
    bool ok = false;
    try {
        ok = m_api.ExecutarTransacao();
    } catch (...) {
        ObterDadosTransacao();
        throw;
    }
    ObterDadosTransacao();
    return ok;
}

void TVUVuTEFDPayGoWeb::ObterDadosTransacao()
{
    // The library is asked for the data only if the execution has not already left it in the list.
    if (m_api.DadosDaTransacao.isEmpty())
        m_api.ObterDadosDaTransacao();
    for (const QString& linha : std::as_const(m_api.DadosDaTransacao)) {
        // Splits at the first equals sign, so a value may contain others: "12=A=B" stores "A=B"
        // under code 12. Lines with no key, or with a key that is not a non-negative number, are
        // skipped.
        const int p = linha.indexOf(QLatin1Char('='));
        bool ok = false;
        const int codigo = p > 0 ? linha.left(p).toInt(&ok) : -1;
        if (ok && codigo >= 0)
            m_resp->GravaInformacao(codigo, 0, linha.mid(p + 1));
    }
    // Must come before the conversion, which reads it to choose the customer's copy.
    m_resp->ViaClienteReduzida = m_owner.ImprimirViaClienteReduzida;
    m_resp->ConverterConteudo();
}

void TVUVuTEFDPayGoWeb::FinalizarTransacao(uint32_t Status, const QString& ReqNum, const QString& LocRef,
                                           const QString& ExtRef, const QString& VirtMerch, const QString& AuthSyst)
{
    m_api.FinalizarTransacao(Status, ReqNum, LocRef, ExtRef, VirtMerch, AuthSyst);
}

void TVUVuTEFDPayGoWeb::ATV()
{
    FazerRequisicao(OperacaoATV, QStringLiteral("ATV"), {}, 0, {}, 0);
    if (RealizarTransacao())
        ProcessarResposta();
}

bool TVUVuTEFDPayGoWeb::ADM()
{
    FazerRequisicao(OperacaoADM, QStringLiteral("ADM"), {}, 0, {}, 0);
    const bool ok = RealizarTransacao();
    if (ok)
        ProcessarResposta();
    return ok;
}

// A non-zero amount is checked before anything is sent to the library. The payment processing runs
// only if the transaction succeeded, and the result is true only if both did.
bool TVUVuTEFDPayGoWeb::CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado, int Moeda)
{
    if (Valor != 0)
        VerificarTransacaoPagamento(Valor);
    FazerRequisicao(OperacaoCRT, QStringLiteral("CRT"), {}, Moeda, DocumentoVinculado, Valor);
    return RealizarTransacao() && ProcessarRespostaPagamento(IndiceECF, Valor);
}

bool TVUVuTEFDPayGoWeb::CHQ(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado,
                            const TVUVuTEFDCheque&)
{
    if (Valor != 0)
        VerificarTransacaoPagamento(Valor);
    FazerRequisicao(OperacaoCHQ, QStringLiteral("CHQ"), {}, 0, DocumentoVinculado, Valor);
    return RealizarTransacao() && ProcessarRespostaPagamento(IndiceECF, Valor);
}

// Unlike CRT and CHQ, a pre-authorisation skips the payment check and goes through the general
// answer processing, not the payment one.
bool TVUVuTEFDPayGoWeb::PRE(double Valor, const QString& DocumentoVinculado, int Moeda)
{
    FazerRequisicao(OperacaoPRE, QStringLiteral("PRE"), {}, Moeda, DocumentoVinculado, Valor);
    const bool ok = RealizarTransacao();
    if (ok)
        ProcessarResposta();
    return ok;
}

// Cancels the transaction in m_resp. The arguments are references into that answer, which
// FazerRequisicao will clear; the overload therefore copies them into its parameter list before
// making the request.
bool TVUVuTEFDPayGoWeb::CNC()
{
    const TVUVuTEFDResp& r = *m_resp;
    return CNC(r.Rede, r.NSU, r.DataHoraTransacaoLocal, r.ValorTotal, r.CodigoAutorizacaoTransacao);
}

// Identifies the original sale by network, NSU, date, time and amount in cents. A sale of 5 March
// 2024 at 14:07:09 sends "050324" and "140709". The authorisation code, if there is one, goes
// under two codes.
bool TVUVuTEFDPayGoWeb::CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
                            const QString& CodigoAutorizacaoTransacao)
{
    auto linha = [](uint16_t codigo, const QString& valor) { return QStringLiteral("%1=%2").arg(int(codigo)).arg(valor); };
    TVUVuTEFParametros extras{linha(PWINFO_AUTHSYST, Rede), linha(PWINFO_TRNORIGNSU, NSU),
                              linha(PWINFO_TRNORIGDATE, DataHoraTransacao.toString(QStringLiteral("ddMMyy"))),
                              linha(PWINFO_TRNORIGTIME, DataHoraTransacao.toString(QStringLiteral("hhmmss"))),
                              linha(PWINFO_TRNORIGAMNT, QString::number(qint64(std::trunc(ArredondarCentavos(Valor * 100)))))};
    if (!CodigoAutorizacaoTransacao.isEmpty())
        extras << linha(PWINFO_TRNORIGAUTH, CodigoAutorizacaoTransacao)
               << linha(PWINFO_TRNORIGAUTHCODE, CodigoAutorizacaoTransacao);
    const TVUVuTEFDResp& r = *m_resp;
    // When the sale being cancelled is the one still in m_resp, its local reference, request
    // number and card details are added. The comparison is exact, amount and timestamp included,
    // so values rebuilt elsewhere with a small difference lose these extra references.
    if (r.Rede == Rede && r.NSU == NSU && r.ValorTotal == Valor && r.DataHoraTransacaoLocal == DataHoraTransacao) {
        extras << linha(PWINFO_TRNORIGLOCREF, r.Finalizacao)
               << linha(PWINFO_TRNORIGREQNUM, QString::number(r.NumeroLoteTransacao));
        for (uint16_t c : {PWINFO_CARDTYPE, PWINFO_VIRTMERCH, PWINFO_AUTMERCHID, PWINFO_FINTYPE})
            if (const QString v = r.LeInformacao(c, 0); !v.trimmed().isEmpty())
                extras << linha(c, v);
    }
    FazerRequisicao(OperacaoCNC, QStringLiteral("CNC"), extras, 0, {}, Valor);
    const bool ok = RealizarTransacao();
    if (ok)
        ProcessarResposta();
    return ok;
}

// Returns the first pending answer that matches, or the current one if there is none. The result
// is a reference into the list or to m_resp, so it must be used before either changes.
const TVUVuTEFDResp& TVUVuTEFDPayGoWeb::respostaDe(const QString& Rede, const QString& NSU, const QString& Finalizacao)
{
    // With several cards in a sale, each is confirmed with its own request number and merchant.
    TVUVuTEFDRespostasPendentes& p = m_owner.RespostasPendentes();
    for (int i = 0; i < p.Count(); ++i)
        if (p[i]->TipoGP == gpPayGoWeb && p[i]->Rede == Rede && p[i]->NSU == NSU && p[i]->Finalizacao == Finalizacao)
            return *p[i];
    return *m_resp;
}

// The library knows the transaction by five references. Three come from the arguments (Finalizacao
// as the local one, NSU as the external one, Rede as the network), while the request number and
// merchant are taken from the matching answer.
void TVUVuTEFDPayGoWeb::finalizar(uint32_t Status, const QString& Rede, const QString& NSU, const QString& Finalizacao)
{
    const TVUVuTEFDResp& r = respostaDe(Rede, NSU, Finalizacao);
    FinalizarTransacao(Status, QString::number(r.NumeroLoteTransacao), Finalizacao, NSU, r.Estabelecimento, Rede);
}

// Does nothing for an answer that needs no confirmation. The overload with explicit references
// makes no such check and finalises directly.
void TVUVuTEFDPayGoWeb::CNF()
{
    if (m_resp->Confirmar)
        TVUVuTEFDClass::CNF();
}

void TVUVuTEFDPayGoWeb::CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao, const QString&)
{
    finalizar(PWCNF_CNF_AUTO, Rede, NSU, Finalizacao);
}

void TVUVuTEFDPayGoWeb::NCN()
{
    if (m_resp->Confirmar)
        TVUVuTEFDClass::NCN();
}

// Undoes through the same path as CNF; only the status sent differs. The amount and document are
// not needed, since the references identify the transaction.
void TVUVuTEFDPayGoWeb::NCN(const QString& Rede, const QString& NSU, const QString& Finalizacao, double, const QString&)
{
    finalizar(PWCNF_REV_FISC_AUT, Rede, NSU, Finalizacao);
}

bool TVUVuTEFDPayGoWeb::CDP(const QString& EntidadeCliente, QString& Resposta)
{
    const QString tipo = EntidadeCliente.trimmed().toUpper();
    // A letter maps to a prompt number and other input is read as the number itself. Text that is
    // not a number becomes 0 and is rejected below.
    int prompt = tipo == QLatin1String("F") ? 7 : tipo == QLatin1String("X") ? 3 : tipo == QLatin1String("J") ? 13
                                                                                                            : tipo.toInt();
    struct Limite {
        int minimo, maximo;
    };
    // Minimum and maximum length per prompt, with prompt 1 at index 0. "F" is prompt 7 and takes
    // exactly 11 digits, "X" is prompt 3 with 8 to 9, "J" is prompt 13 with 14. Adding a prompt
    // means extending both this table and the range check, which keeps the index inside it.
    static const Limite limites[] = {{2, 2},   {2, 2},  {8, 9}, {8, 9}, {10, 11}, {10, 11}, {11, 11},
                                     {11, 11}, {5, 11}, {5, 11}, {4, 4}, {3, 5},  {14, 14}, {14, 14}};
    if (prompt < 1 || prompt > 14)
        throw EVUVuTEFDErro(QStringLiteral("Captura Tipo: %1 não suportada por: %2")
                                .arg(EntidadeCliente, QStringLiteral("TVUVuTEFDPayGoWeb")));
    const Limite& l = limites[prompt - 1];
    Resposta = m_api.ObterDadoPinPad(uint16_t(prompt), uint8_t(l.minimo), uint8_t(l.maximo), 30);
    return !Resposta.isEmpty();
}

void TVUVuTEFDPayGoWeb::ExibirMensagemPinPad(const QString& Mensagem) { m_api.ExibirMensagemPinPad(Mensagem); }

void TVUVuTEFDPayGoWeb::AvaliarTransacaoPendenteAPI(uint32_t& Status, const QString&, const QString&,
                                                    const QString& ExtRef, const QString&, const QString& AuthSyst)
{
    // The configured default is set first, so it stands when no handler is assigned or the handler
    // leaves the status alone.
    Status = m_api.ConfirmarTransacoesPendentes ? PWCNF_CNF_MANU_AUT : PWCNF_REV_MANU_AUT;
    if (OnAvaliarTransacaoPendente)
        OnAvaliarTransacaoPendente(Status, QStringLiteral("Transação Pendente.\r\n%1\r\nNSU: %2").arg(AuthSyst, ExtRef),
                                   *m_resp);
}

// Settles each backup file in turn: loads it into m_resp, decides between confirming and undoing,
// carries that out and deletes the file. Results are gathered in two lists and announced once at
// the end. The content of m_resp is overwritten along the way.
void TVUVuTEFDPayGoWeb::VerificarTransacoesPendentesClass(bool)
{
    TVUVuTEFDRespostasPendentes& pendentes = m_owner.RespostasPendentes();
    pendentes.Clear();
    TVUVuTEFDRespostasPendentes confirmadas, canceladas;
    QString nsusConfirmadas, nsusCanceladas;
    for (const QString& arquivo : ArquivosBackupParaDesfazer()) {
        if (!QFile::exists(arquivo))
            continue;
        m_resp->LeArquivo(arquivo);
        if (m_resp->Confirmar) {
            uint32_t status = m_api.ConfirmarTransacoesPendentes ? PWCNF_CNF_MANU_AUT : PWCNF_REV_PWR_AUT;
            if (OnAvaliarTransacaoPendente)
                OnAvaliarTransacaoPendente(
                    status,
                    QStringLiteral("Transação Pendente.\r\n%1\r\nR$ %2\r\n%3\r\nNSU: %4 - Autorização: %5")
                        .arg(m_resp->DataHoraTransacaoLocal.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                             FormatFloat(QStringLiteral("#,##0.00"), m_resp->ValorTotal), m_resp->Rede, m_resp->NSU,
                             m_resp->CodigoAutorizacaoTransacao),
                    *m_resp);
            // Worked out after the handler has run, so that its choice counts. Any status other
            // than the two confirming ones is treated as an undo.
            bool confirmada = status == PWCNF_CNF_AUTO || status == PWCNF_CNF_MANU_AUT;
            // The copy is taken now because the cancellation below makes a new request, which
            // clears m_resp; the lists and messages need the original data.
            std::unique_ptr<TVUVuTEFDResp> copia = m_resp->Clonar();
            // A transaction not yet confirmed is finalised with the chosen status. One already
            // confirmed can no longer be undone that way, so it needs a full cancellation; if that
            // is refused, it is reported as confirmed. If it was confirmed and should stay so,
            // nothing is sent.
            if (!m_resp->CNFEnviado)
                FinalizarTransacao(status, QString::number(m_resp->NumeroLoteTransacao), m_resp->Finalizacao,
                                   m_resp->NSU, m_resp->Estabelecimento, m_resp->Rede);
            else if (!confirmada && !CNC())
                confirmada = true;
            const QString nsu = copia->NSU.trimmed();
            if (confirmada) {
                if (!nsu.isEmpty())
                    nsusConfirmadas += copia->NSU + QStringLiteral("\r\n");
                confirmadas.Add(std::move(copia));
            } else {
                if (!nsu.isEmpty())
                    nsusCanceladas += copia->NSU + QStringLiteral("\r\n");
                canceladas.Add(std::move(copia));
            }
        }
        // Deleted only after the transaction has been dealt with: an exception before this point
        // leaves the file on disk. Files whose answer needs no confirmation are deleted without
        // further action.
        QFile::remove(arquivo);
    }
    // An assigned event replaces the standard message. Without one, the message appears only if at
    // least one transaction had an NSU to list; the same holds for the cancelled ones below.
    if (confirmadas.Count() > 0) {
        if (m_owner.OnDepoisConfirmarTransacoes)
            m_owner.OnDepoisConfirmarTransacoes(confirmadas);
        else if (!nsusConfirmadas.isEmpty())
            m_owner.DoExibeMsg(opmOK, QStringLiteral("Transação TEF Confirmada.\r\nFavor reimprimir último Comprovante.\r\n%1")
                                          .arg(nsusConfirmadas));
    }
    if (canceladas.Count() > 0) {
        if (m_owner.OnDepoisCancelarTransacoes)
            m_owner.OnDepoisCancelarTransacoes(canceladas);
        else if (!nsusCanceladas.isEmpty())
            m_owner.DoExibeMsg(opmOK, QStringLiteral("Transação TEF Cancelada.\r\n%1").arg(nsusCanceladas));
    }
}

} // namespace tavoren
