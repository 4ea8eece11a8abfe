/*
 * Joins the fiscal printer VUVuECF1 and the card client VUVuTEFD1 and drives the coupon of an
 * invoice through them. ImprimirCupom opens the coupon, sells the items and stops at the subtotal
 * with the printer still active; FinalizarCupom later closes it, records its number and
 * deactivates the printer. In between, the card client acts on the same printer through the
 * handlers set in ConectarEventosTEF, which mostly choose a fiscal or a non-fiscal command by the
 * printer's current state. Screen updates, messages and log lines go to the observer when there is
 * one.
 */
#include "UnDMEcf.h"

#include "devices/cardclient/UnForm4.h"
#include "devices/cardclient/UnForm5.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/NumeroCartao.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QCoreApplication>

namespace tavoren {

// Blanks around the code and its case don't matter: " ccr " counts as a card document, "CCRX" does
// not.
bool EhTipoDocumentoTEF(const QString& TipoDocumento)
{
    const QString t = TipoDocumento.trimmed().toUpper();
    return t == QLatin1String("CCR") || t == QLatin1String("CDB");
}

QString TDMEcf::RodapeTEF()
{
    return QStringLiteral("Tavoren|Sistema Integrado de Gestão");
}

// A positive rate wins over the CST: 18 with CST 060 still yields the formatted 18, while 0 with
// CST 060 yields "FF" and 0 with CST 040 yields "II". A zero rate with a CST in neither list
// yields an empty text.
QString TDMEcf::AliquotaItem(double AliquotaICMS, const QString& CST)
{
    if (AliquotaICMS > 0)
        return FormatFloat(QStringLiteral("#,##0.00"), AliquotaICMS);
    static const QStringList isentos = {QStringLiteral("040"), QStringLiteral("041"), QStringLiteral("140"),
                                        QStringLiteral("141"), QStringLiteral("240"), QStringLiteral("241")};
    static const QStringList substituicao = {QStringLiteral("060"), QStringLiteral("160"), QStringLiteral("260")};
    const QString cst = CST.trimmed();
    if (isentos.contains(cst))
        return QStringLiteral("II");
    if (substituicao.contains(cst))
        return QStringLiteral("FF");
    return {};
}

TDMEcf::TDMEcf(QObject* parent) : QObject(parent)
{
    PortaECF = LerValorRegistro(QStringLiteral("ecf_porta"));
    bool ok = false;
    // A missing or non-numeric setting counts as 0, which ConfigurarECF takes as Daruma.
    TipoECF = LerValorRegistro(QStringLiteral("ecf_tipo")).trimmed().toInt(&ok);
    if (!ok)
        TipoECF = 0;
    VelocidadeECF = LerValorRegistro(QStringLiteral("ecf_velocidade"));

    // The module's stored settings of the printer.
    VUVuECF1.SetModelo(ecfBematech);
    // This port is only a starting value, as is the interval of 50 below: ConfigurarECF replaces
    // them with the workstation's port and with 10 before it activates the printer.
    VUVuECF1.SetPorta(QStringLiteral("COM1"));
    VUVuECF1.SetTimeOut(6);
    VUVuECF1.SetIntervaloAposComando(50);
    VUVuECF1.SetMsgAguarde(QStringLiteral("Aguardando a resposta da Impressora: %d segundos"));
    VUVuECF1.SetMsgTrabalhando(QStringLiteral("Impressora está trabalhando"));
    VUVuECF1.SetExibeMensagem(false);
    VUVuECF1.SetBloqueiaMouseTeclado(false);
    VUVuECF1.SetMsgRelatorio(QStringLiteral("Imprimindo %s  %dª Via "));
    VUVuECF1.SetMsgPausaRelatorio(QStringLiteral("Destaque a %dª via, <ENTER> proxima, %d seg."));
    VUVuECF1.SetPaginaDeCodigo(850);
    VUVuECF1.Device().HandShake = hsRTS_CTS;
    VUVuECF1.Device().HardFlow = true;
    // The logs live in the user's data folder and are their owner's only.
    VUVuECF1.SetArqLOG(ArquivoPastaDados(QStringLiteral("erro.txt")));
    VUVuECF1.ConfigBarras.MostrarCodigo = true;
    VUVuECF1.ConfigBarras.LarguraLinha = 3;
    VUVuECF1.ConfigBarras.Altura = 10;

    VUVuTEFD1.Identificacao.NomeAplicacao = QStringLiteral("Tavoren");
    VUVuTEFD1.Identificacao.SoftwareHouse = QStringLiteral("Orvane");
    VUVuTEFD1.MultiplosCartoes = true;
    VUVuTEFD1.EsperaSTS = 7;
    VUVuTEFD1.SetPathBackup(ArquivoPastaDados(QStringLiteral("TEF")));
    VUVuTEFD1.SetArqLOG(ArquivoPastaDados(QStringLiteral("logtef.txt")));
    VUVuTEFD1.CHQEmGerencial = true;

    // The handlers capture this object and use both components and the observer, so they must not
    // outlive it.
    ConectarEventosECF();
    ConectarEventosTEF();
}

// A destructor must not let an exception out, or the program ends. Each step has its own try so
// that a failure in the card client still lets the printer be deactivated. The card client goes
// first, because its handlers use the printer.
TDMEcf::~TDMEcf()
{
    try {
        VUVuTEFD1.DesInicializar(VUVuTEFD1.GPAtual());
    } catch (...) {
    }
    try {
        VUVuECF1.Desativar();
    } catch (...) {
    }
}

// Without an observer the program's own message box asks instead, so the caller gets an answer
// either way.
int TDMEcf::Mensagem(const QString& Texto, quint8 Flags)
{
    return m_observador ? m_observador->ExibirMensagem(Texto, Flags, 0) : MostrarMensagem(Texto, Flags);
}

void TDMEcf::Log(const QString& Texto)
{
    // Card numbers are masked here, before the text leaves the module, so log lines should pass
    // through this method and not go straight to the observer. With no observer the line is
    // dropped.
    if (m_observador)
        m_observador->RegistrarLog(MascararCartoesTexto(Texto));
}

// ---- configuration ---------------------------------------------------------------------------------------------

void TDMEcf::ConfigurarECF()
{
    // Any other type keeps the model already set, which is Bematech after construction.
    if (TipoECF == 0)
        VUVuECF1.SetModelo(ecfDaruma);
    else if (TipoECF == 1)
        VUVuECF1.SetModelo(ecfBematech);
    VUVuECF1.SetPorta(PortaECF);
    // The maker's library and the keys it signs the memory files with are the workstation's, never the program's.
    VUVuECF1.ECF().PathDLL = LerValorRegistro(QStringLiteral("ecf_pathdll"));
    VUVuECF1.ChaveAssinaturaMFD1 = LerValorRegistro(QStringLiteral("ecf_chave_mfd1"));
    VUVuECF1.ChaveAssinaturaMFD2 = LerValorRegistro(QStringLiteral("ecf_chave_mfd2"));
    bool ok = false;
    const int velocidade = VelocidadeECF.trimmed().toInt(&ok);
    // A blank or non-numeric speed becomes 0 instead of stopping the configuration.
    VUVuECF1.Device().Baud = ok ? velocidade : 0;
    VUVuECF1.SetIntervaloAposComando(10);
    // The settings above are applied on every call, but activation and the loading of rates and
    // payment forms happen only when the printer is inactive. That lets each operation begin with
    // ConfigurarECF at little cost.
    if (!VUVuECF1.Ativo()) {
        VUVuECF1.Ativar();
        VUVuECF1.CarregaAliquotas();
        VUVuECF1.CarregaFormasPagamento();
    }
}

void TDMEcf::InicializarTEF()
{
    // Repeated calls do nothing once this client is up, so every coupon may ask for it.
    if (VUVuTEFD1.Inicializado(gpCliSiTef))
        return;
    VUVuTEFD1.TEFCliSiTef.EnderecoIP = QStringLiteral("127.0.0.1");
    VUVuTEFD1.TEFCliSiTef.CodigoLoja = QStringLiteral("00000000");
    VUVuTEFD1.TEFCliSiTef.NumeroTerminal = QStringLiteral("00000001");
    VUVuTEFD1.Inicializar(gpCliSiTef);
}

bool TDMEcf::CancelaCupomAberto()
{
    ConfigurarECF();
    const TVUVuECFEstado e = VUVuECF1.Estado();
    // A printer in another state is left alone and the result is still true; a failure reaches the
    // caller as an exception, never as false.
    if (e == estVenda || e == estPagamento)
        VUVuECF1.CancelaCupom();
    return true;
}

QString TDMEcf::GarantirFormaPagamento(const QString& DescricaoCobranca)
{
    return GarantirFormaPagamento(VUVuECF1, DescricaoCobranca);
}

QString TDMEcf::GarantirFormaPagamento(TVUVuECF& ECF, const QString& DescricaoCobranca)
{
    // Cut once, before both the search and the programming, so that they compare the same text:
    // "Cartao de Credito Visa" is searched for and programmed as "Cartao de Credi". Descriptions
    // that share their first 15 characters therefore share one payment form.
    QString descricao = DescricaoCobranca.left(15);
    TVUVuECFFormaPagamento* forma = ECF.AchaFPGDescricao(descricao, false, true, false);
    if (!forma || forma->Indice.isEmpty()) {
        ECF.ProgramaFormaPagamento(descricao, true, QString());
        // Searched again because the index is known only after the printer has the new form. If it
        // is still not found, the caller gets an empty index and no exception.
        forma = ECF.AchaFPGDescricao(descricao, false, true, false);
    }
    return forma ? forma->Indice : QString();
}

// ---- the coupon of an invoice ----------------------------------------------------------------------------------

void TDMEcf::MontarConsultasCupom(int CodigoNota)
{
    // The item rows are summed into the invoice's row, which is why every plain column must also
    // stand in the group by. The inner joins decide what can be printed: an invoice without items
    // or without its order in pv, of operation type AJ or with status EX, gives no row, and
    // ImprimirCupom then prints nothing.
    QCupom.SetSQL(QStringLiteral(
        "select  nfcod,nfnum,nfempparcod,nfserie,nfparcod,nfsta,nfdtemi,"
        "nfdtsai,nfcadhorario,nfopnfcod,nfvl,"
        "sum(nfibcicms) as bcicms,sum(nfvlicms) as vlicms,sum(nfbcicmsst) as bcicmsst,sum(nfvlicmsst) as vlicmsst,"
        "nfvlpro,sum(nfivlfrete) as frete,sum(nfvlseguro) as seguro,sum(nfivloutrasdesp) as outrasdesp,"
        "sum(nfivlipi) as vlipi,sum(nfivlisento) as isento,sum(nfivloutros) as outros,"
        "nftipofrete,nfpesobruto,nfpesoliq,nfvol,nfcadusuparcod,"
        "sum(nfvldesc) as desc,opnftopnfcod,"
        "cast(nfobs as varchar(254))as nfobs,"
        "opnfdes,parierg,parcnpjcpf,parfan,pardes,tccod,tcdes,"
        "plpgcod,plpgdes,nfcarcod,nfpvcod,nfpccod,"
        "(select pardes from par where parcod = nfmotparcod) as motpardes,"
        "nfmotparcod,pvnomecliente,pvecfcpf,pvcod "
        "from nf "
        "join nfi on nfinfcod = nfcod "
        "join pv on pvcod = nfpvcod and pvempparcod = nfempparcod "
        "join opnf on nfopnfcod = opnfcod and (opnftopnfcod <> 'AJ') and (nfsta<>'EX') "
        "join par on parcod = nfparcod "
        "left join tc on tccod = nftccod "
        "left join plpg on plpgcod = nfplpgcod "
        "where nfcod = :0 "
        "group by nfcod,nfnum,nfempparcod,nfserie,nfparcod,nfsta,nfdtemi,nfdtsai,nfcadhorario,nfopnfcod,nfvl,nfvlpro,"
        "nftipofrete,nfpesobruto,nfpesoliq,nfvol,nfcadusuparcod,opnftopnfcod,cast(nfobs as varchar(254)),opnfdes,"
        "parierg,parcnpjcpf,parfan,pardes,tccod,tcdes,plpgcod,plpgdes,nfcarcod,nfpvcod,nfpccod,nfmotparcod,"
        "pvnomecliente,pvecfcpf,pvcod "
        "order by nfcod,nfnum,nfserie,nfparcod,nfempparcod"));
    // Only the text and parameters are set here; ImprimirCupom opens both queries after the
    // printer is ready.
    QCupom.SetParams(CodigoNota);
    // The items with their CST, so each is sold at its own rate.
    QItensCupom.SetSQL(QStringLiteral(
        "select  proref,nfiprocod,nfiuvecod,prodes,uvedes,nfivl,"
        "nfiqtde,nfiuvemult,nfivlunit,estvlnfultentr,"
        "estcustocompra,estvlcredicmsultentr,"
        "(estcustocompra - estvlcredicmsultentr) as custofuturo,"
        "estcustoreal,nfialiqicms,nfiuveun,nficstcod "
        "from nfi "
        "join pro on procod = nfiprocod "
        "join uve on uvecod = nfiuvecod "
        "join est on estprocod = nfiprocod and estempparcod = nfinfempparcod "
        "where nfinfcod = :0 and estempparcod = :1 "
        "order by nfiseq, nfiprocod"));
    // The second parameter ties the stock row to the session's company. Since the join also ties
    // it to the invoice's company, an invoice of another company would yield no items.
    QItensCupom.SetParams(QVariantList{CodigoNota, ObterCodigoEmpresa()});
}

// Returns true with the coupon open at its subtotal, or with nothing printed when the query has no
// row. A failure is shown to the user here and returned as false, unlike FinalizarCupom, which
// throws.
bool TDMEcf::ImprimirCupom(int CodigoNota)
{
    try {
        MontarConsultasCupom(CodigoNota);
        ConfigurarECF();
        InicializarTEF();
        const TVUVuECFEstado estado = VUVuECF1.Estado();
        // A coupon left open by an earlier attempt is cancelled first, since a new one can't be
        // opened over it.
        if (estado == estVenda || estado == estPagamento)
            VUVuECF1.CancelaCupom();
        QCupom.Open();
        if (QCupom.IsEmpty())
            return true;
        // Called for its effect, so that the form exists in the printer before the payment; the
        // index it returns isn't needed here.
        GarantirFormaPagamento(QCupom.FieldByName(u"tcdes").AsString());
        QString documento, nome;
        const QString cpf = QCupom.FieldByName(u"pvecfcpf").AsString();
        // The buyer is identified only when the document number is valid; otherwise the name is
        // left out too and the coupon opens without a buyer.
        if (ValidarCPFCNPJ(cpf, u'A')) {
            documento = cpf;
            nome = QCupom.FieldByName(u"pvnomecliente").AsString();
        }
        VUVuECF1.AbreCupom(documento, nome, QString(), false);
        QItensCupom.Open();
        for (QItensCupom.First(); !QItensCupom.Eof(); QItensCupom.Next())
            VUVuECF1.VendeItem(QItensCupom.FieldByName(u"nfiprocod").AsString(),
                               QItensCupom.FieldByName(u"prodes").AsString(),
                               AliquotaItem(QItensCupom.FieldByName(u"nfialiqicms").AsFloat(),
                                            QItensCupom.FieldByName(u"nficstcod").AsString()),
                               QItensCupom.FieldByName(u"nfiqtde").AsFloat(),
                               QItensCupom.FieldByName(u"nfivlunit").AsFloat(), 0,
                               QItensCupom.FieldByName(u"nfiuveun").AsString(), QStringLiteral("%"),
                               QStringLiteral("D"), -1);
        // Closing is left to FinalizarCupom, so the printer stays active with this coupon open
        // when the method returns.
        VUVuECF1.SubtotalizaCupom(0, QStringLiteral("SubTotal Cupom"));
        return true;
    } catch (const std::exception& e) {
        // The text is taken before the clean-up, and the clean-up's own failures are swallowed, so
        // the user reads the first cause and not a later one.
        const QString mensagem = QString::fromStdString(e.what());
        try {
            // Ativo comes first so that a printer that never activated isn't asked for its state.
            if (VUVuECF1.Ativo() && VUVuECF1.Estado() == estVenda)
                VUVuECF1.CancelaCupom();
        } catch (...) {
        }
        try {
            VUVuECF1.Desativar();
        } catch (...) {
        }
        Mensagem(mensagem, tmAdvertencia);
        return false;
    }
}

// Walks the documents from the first to the last, then closes the coupon if there was at least
// one. With an empty set nothing is closed or recorded, the printer is deactivated and the result
// is false. On failure the coupon still open is cancelled and the exception goes on to the caller.
bool TDMEcf::FinalizarCupom(TDataSet& Documentos, int CodigoNota)
{
    bool lido = false;
    try {
        ConfigurarECF();
        Documentos.First();
        for (; !Documentos.Eof(); Documentos.Next()) {
            // Documents may use other payment forms than the one ImprimirCupom ensured, so each
            // form is checked.
            GarantirFormaPagamento(Documentos.FieldByName(u"tcdes").AsString());
            lido = true;
        }
        if (lido) {
            // The invoice's coupon row is made when a coupon invoice is made; without it the coupon would close
            // with its number recorded nowhere.
            if (!ExisteRegistro(QStringLiteral("select 1 from nfecf where nfecfnfcod = :0"), CodigoNota))
                throw EVUVuECFErro(
                    QStringLiteral("A nota %1 não é de cupom fiscal: não há onde registrar o cupom.").arg(CodigoNota));
            VUVuECF1.FechaCupom(QStringLiteral("Agradecemos a preferência"));
            // The number and serial are read from the printer, so this must come before Desativar.
            ExecutarComando(QStringLiteral("update nfecf set nfecfcupom =:0,nfecfnumserie =:1 where nfecfnfcod =:2"),
                            QVariantList{VUVuECF1.NumCupom(), VUVuECF1.NumSerie(), CodigoNota});
        }
        VUVuECF1.Desativar();
        return lido;
    } catch (...) {
        // The two steps are guarded apart: a cancellation that fails must not keep the printer
        // from being deactivated.
        try {
            if (VUVuECF1.Ativo()) {
                const TVUVuECFEstado e = VUVuECF1.Estado();
                if (e == estVenda || e == estPagamento)
                    VUVuECF1.CancelaCupom();
            }
        } catch (...) {
        }
        try {
            VUVuECF1.Desativar();
        } catch (...) {
        }
        // Rethrows the exception that started the clean-up; those caught in the inner blocks are
        // already finished with.
        throw;
    }
}

// ---- printer events --------------------------------------------------------------------------------------------

void TDMEcf::ConectarEventosECF()
{
    // The observer is tested when the event fires, not when it is connected, so one set after
    // construction is served too.
    VUVuECF1.OnBobinaAdicionaLinhas = [this](const QString& Linhas, const QString& Operacao) {
        if (m_observador)
            m_observador->AtualizarBobina(Linhas, Operacao);
    };
    VUVuECF1.OnChangeEstado = [this](TVUVuECFEstado Anterior, TVUVuECFEstado Atual) {
        if (m_observador)
            m_observador->MudouEstado(Anterior, Atual);
    };
    // After a document opens or closes the state is read, so its change is announced.
    auto lerEstado = [this] {
        // The document is already done when this runs, so a failed state read is ignored instead
        // of making the finished command look failed.
        try {
            VUVuECF1.Estado();
        } catch (...) {
        }
    };
    // Each handler holds its own copy of lerEstado, since the local one is gone when this method
    // returns.
    VUVuECF1.OnDepoisAbreCupom = [lerEstado](const QString&, const QString&, const QString&) { lerEstado(); };
    VUVuECF1.OnDepoisAbreCupomVinculado = [lerEstado](TVUVuECF*) { lerEstado(); };
    VUVuECF1.OnDepoisAbreNaoFiscal = [lerEstado](const QString&, const QString&, const QString&) { lerEstado(); };
    VUVuECF1.OnDepoisCancelaCupom = [lerEstado](TVUVuECF*) { lerEstado(); };
    VUVuECF1.OnDepoisFechaCupom = [lerEstado](const QString&, int) { lerEstado(); };
    VUVuECF1.OnDepoisSubtotalizaCupom = [lerEstado](double, const QString&) { lerEstado(); };
}

// ---- card-payment events ---------------------------------------------------------------------------------------

int TDMEcf::ComandosECF(const std::function<void()>& Comandos)
{
    // Turns the outcome into the number the card client expects: 1 when Comandos ran to its end, 0
    // when it threw. Standard exceptions stop here, so a handler built on it reports a printer
    // failure by its result.
    try {
        Comandos();
        return 1;
    } catch (const EVUVuECFEstadoIncerto& e) {
        // The printer did not tell what became of a command that changes its memory (a linked receipt, a report, a
        // payment): the clerk is told what to check, as for the coupon, and the card client hears of the failure.
        Log(e.Mensagem());
        Mensagem(e.Mensagem(), tmAdvertencia);
        return 0;
    } catch (const std::exception& e) {
        // An ordinary failure is only logged here; no message is shown, and the 0 carries it to
        // the card client.
        Log(QString::fromStdString(e.what()));
        return 0;
    }
}

void TDMEcf::ConectarEventosTEF()
{
    TVUVuTEFD& t = VUVuTEFD1;
    t.OnComandaECF = [this](TVUVuTEFDOperacaoECF Operacao, TVUVuTEFDResp&, int& RetornoECF) {
        Log(QStringLiteral("ComandaECF: ") + NomeOperacaoECF(Operacao));
        RetornoECF = ComandosECF([&] {
            // Read inside ComandosECF, so a printer that can't tell its state also answers 0.
            const TVUVuECFEstado estado = VUVuECF1.Estado();
            const bool naoFiscal = estado == estNaoFiscal;
            switch (Operacao) {
            case opeAbreGerencial:
                VUVuECF1.AbreRelatorioGerencial(0);
                break;
            case opeFechaGerencial: case opeFechaVinculado:
                VUVuECF1.FechaRelatorio();
                break;
            case opePulaLinhas:
                // The paper is fed before the cut so that the last printed lines clear the cutter.
                // The pause runs on the device clock, which tests may speed up.
                VUVuECF1.PulaLinhas(VUVuECF1.LinhasEntreCupons());
                VUVuECF1.CortaPapel(true);
                RelogioDispositivo().Pausar(200);
                break;
            case opeSubTotalizaCupom:
                // The same request from the card client serves a fiscal coupon and a non-fiscal
                // receipt; the open document decides the command, here and in the two cases below.
                naoFiscal ? VUVuECF1.SubtotalizaNaoFiscal(0, RodapeTEF()) : VUVuECF1.SubtotalizaCupom(0, RodapeTEF());
                break;
            case opeFechaCupom:
                naoFiscal ? VUVuECF1.FechaNaoFiscal(RodapeTEF()) : VUVuECF1.FechaCupom(RodapeTEF());
                break;
            case opeCancelaCupom:
                naoFiscal ? VUVuECF1.CancelaNaoFiscal() : VUVuECF1.CancelaCupom();
                break;
            // Nothing is sent, yet the answer is 1; payments are registered through
            // OnComandaECFPagamento.
            case opeImprimePagamentos:
                break;
            }
        });
    };
    t.OnComandaECFSubtotaliza = [this](double DescAcre, int& RetornoECF) {
        Log(QStringLiteral("ComandaECFSubtotaliza: DescAcre: ") + FormatFloat(QStringLiteral("0.00"), DescAcre));
        RetornoECF = ComandosECF([&] {
            // As above, the open document chooses between the two commands, and a failed state
            // read answers 0.
            if (VUVuECF1.Estado() == estNaoFiscal)
                VUVuECF1.SubtotalizaNaoFiscal(DescAcre, RodapeTEF());
            else
                VUVuECF1.SubtotalizaCupom(DescAcre, RodapeTEF());
        });
    };
    t.OnComandaECFPagamento = [this](const QString& IndiceECF, double Valor, int& RetornoECF) {
        Log(QStringLiteral("ComandaECFPagamento, IndiceECF: ") + IndiceECF + QStringLiteral(" Valor: ")
            + FormatFloat(QStringLiteral("0.00"), Valor));
        // The payment goes to whichever document is open; the index is the one the card client
        // supplies, passed on unchanged.
        RetornoECF = ComandosECF([&] {
            if (VUVuECF1.Estado() == estNaoFiscal)
                VUVuECF1.EfetuaPagamentoNaoFiscal(IndiceECF, Valor, QString(), false);
            else
                VUVuECF1.EfetuaPagamento(IndiceECF, Valor, QString(), false);
        });
    };
    t.OnComandaECFAbreVinculado = [this](const QString& COO, const QString& IndiceECF, double Valor, int& RetornoECF) {
        Log(QStringLiteral("VUVuTEFD1ComandaECFAbreVinculado, COO:") + COO + QStringLiteral(" IndiceECF: ") + IndiceECF
            + QStringLiteral(" Valor: ") + FormatFloat(QStringLiteral("0.00"), Valor));
        RetornoECF = ComandosECF([&] { VUVuECF1.AbreCupomVinculado(COO, IndiceECF, Valor); });
    };
    t.OnComandaECFImprimeVia = [this](TVUVuTEFDTipoRelatorio TipoRelatorio, int Via,
                                      const QStringList& ImagemComprovante, int& RetornoECF) {
        Log(QStringLiteral("VUVuTEFD1ComandaECFImprimeVia, Tipo: ") + NomeTipoRelatorio(TipoRelatorio)
            + QStringLiteral(" Via: ") + QString::number(Via));
        // The receipt's lines go to the printer as one text, in a single command. The log gets the
        // same text, with card numbers masked by Log.
        const QString texto = ImagemComprovante.join(QLatin1Char('\n'));
        Log(texto);
        RetornoECF = ComandosECF([&] {
            if (TipoRelatorio == trGerencial)
                VUVuECF1.LinhaRelatorioGerencial(texto);
            else if (TipoRelatorio == trVinculado)
                VUVuECF1.LinhaCupomVinculado(texto);
        });
    };
    t.OnInfoECF = [this](TVUVuTEFDInfoECF Operacao, QString& RetornoECF) {
        // A query may arrive while the printer is inactive, so it is activated on demand with the
        // settings it has. This handler doesn't run under ComandosECF: apart from the case below,
        // a failure goes up to the card client as an exception.
        if (!VUVuECF1.Ativo()) {
            try {
                VUVuECF1.Ativar();
            } catch (...) {
                // A client asking the printer's state while it is starting gets "report": it waits for it.
                const bool iniciando = !VUVuTEFD1.Inicializado(VUVuTEFD1.GPAtual())
                                       && (VUVuTEFD1.GPAtual() == gpCliSiTef || VUVuTEFD1.GPAtual() == gpVeSPague);
                if (Operacao == ineEstadoECF && iniciando) {
                    RetornoECF = QStringLiteral("R");
                    return;
                }
                throw;
            }
        }
        switch (Operacao) {
        case ineSubTotal:
            // What is still to be paid: with a subtotal of 100 and 30 already paid, the answer is
            // 70.
            RetornoECF = FloatToStr(VUVuECF1.Subtotal() - VUVuECF1.TotalPago());
            break;
        case ineEstadoECF:
            switch (VUVuECF1.Estado()) {
            case estLivre: RetornoECF = QStringLiteral("L"); break;
            case estVenda: RetornoECF = QStringLiteral("V"); break;
            case estPagamento: RetornoECF = QStringLiteral("P"); break;
            case estRelatorio: RetornoECF = QStringLiteral("R"); break;
            case estNaoFiscal: RetornoECF = QStringLiteral("N"); break;
            // States without a letter of their own, such as blocked or waiting for a Z report, are
            // all told as "O".
            default: RetornoECF = QStringLiteral("O"); break;
            }
            break;
        case ineTotalAPagar:
            RetornoECF = QStringLiteral("0");
            break;
        }
    };
    t.OnAguardaResp = [this](const QString& Arquivo, int SegundosTimeOut, bool&) {
        QString texto;
        const TVUVuTEFDTipo gp = VUVuTEFD1.GPAtual();
        // For these two clients Arquivo is compared with a code instead of being shown as a file.
        // Code "23" is the wait that the user may cancel; other codes log nothing.
        if (gp != gpCliSiTef && gp != gpVeSPague) {
            texto = QStringLiteral("Aguardando: ") + Arquivo + QLatin1Char(' ') + QString::number(SegundosTimeOut);
        } else if (Arquivo == QLatin1String("23")) {
            // The keyboard must be free again, or the user could not press ESC.
            if (VUVuTEFD1.BloqueioAtivo())
                VUVuTEFD1.BloquearMouseTeclado(false);
            texto = QStringLiteral("Tecle \"ESC\" para cancelar.");
        }
        if (!texto.isEmpty())
            Log(texto);
        // Keeps the screen painting and the ESC key arriving while the card client waits in this
        // same thread.
        QCoreApplication::processEvents();
    };
    t.OnExibeMsg = [this](TVUVuTEFDOperacaoMensagem Operacao, const QString& Mensagem, int& AModalResult) {
        if (Operacao == opmOK) {
            // The parameter Mensagem hides the method of the same name, hence the explicit this.
            AModalResult = this->Mensagem(Mensagem, tmInformacao);
        } else if (Operacao == opmYesNo) {
            AModalResult = this->Mensagem(Mensagem, tmConfirmacao);
        } else if (Operacao == opmDestaqueVia) {
            const IRelogioDispositivo& relogio = RelogioDispositivo();
            // Gives the clerk time to tear off the slip: 3000 ms in steps of 200, so about 15
            // rounds, with events processed in each to keep the screen alive. AModalResult is left
            // as it came.
            const qint64 fim = relogio.AgoraMs() + 3000;
            while (relogio.AgoraMs() < fim) {
                relogio.Pausar(200);
                QCoreApplication::processEvents();
            }
        }
        QCoreApplication::processEvents();
        Log(Mensagem);
    };
    t.OnBloqueiaMouseTeclado = [this](bool Bloqueia, bool& Tratado) {
        // The meaning is reversed on the way: a request to block (true) reaches the observer as
        // HabilitarTela(false).
        if (m_observador)
            m_observador->HabilitarTela(!Bloqueia);
        Log(QStringLiteral("BloqueiaMouseTeclado = ") + (Bloqueia ? QStringLiteral("SIM") : QStringLiteral("NAO")));
        // Left as not handled, even when the observer has acted.
        Tratado = false;
    };
    t.OnRestauraFocoAplicacao = [this](bool& Tratado) {
        if (m_observador)
            m_observador->RestaurarFoco();
        Tratado = false;
    };
    t.OnAntesFinalizarRequisicao = [this](TVUVuTEFDReq& Req) {
        if (Req.Header == QLatin1String("CRT"))
            Req.GravaInformacao(777, 777, QStringLiteral("TESTE REDECARD"));
        Log(QStringLiteral("Enviando: ") + Req.Header + QStringLiteral(" ID: ") + QString::number(Req.ID));
    };
    t.OnAntesCancelarTransacao = [this](TVUVuTEFDResp&) {
        // Closes whatever document the printer has open before the transaction is undone, choosing
        // the command by state; a free printer needs nothing. The calls aren't guarded here, so a
        // printer failure reaches the card client as an exception.
        switch (VUVuECF1.Estado()) {
        case estVenda: case estPagamento:
            VUVuECF1.CancelaCupom();
            break;
        case estRelatorio:
            VUVuECF1.FechaRelatorio();
            break;
        case estBloqueada: case estRequerZ: case estRequerX: case estNaoFiscal:
            VUVuECF1.CorrigeEstadoErro(false);
            break;
        default:
            break;
        }
    };
    // Shared by the confirmed and the cancelled list, which differ only in the label. Both
    // handlers below keep a copy of it, as it is local to this method.
    auto registrarRespostas = [this](const QString& rotulo, TVUVuTEFDRespostasPendentes& pendentes) {
        for (int i = 0; i < pendentes.Count(); ++i) {
            const TVUVuTEFDResp& r = *pendentes[i];
            Log(rotulo + r.Header + QStringLiteral(" ID: ") + QString::number(r.ID));
            Log(QStringLiteral("Rede: ") + r.Rede + QStringLiteral(" NSU: ") + r.NSU + QStringLiteral(" Valor: ")
                + FormatFloat(QStringLiteral("###,###,##0.00"), r.ValorTotal));
            Log(QStringLiteral("Campo 11: ") + r.LeInformacao(11, 0));
        }
    };
    t.OnDepoisConfirmarTransacoes = [registrarRespostas](TVUVuTEFDRespostasPendentes& p) {
        registrarRespostas(QStringLiteral("Confirmado: "), p);
    };
    t.OnDepoisCancelarTransacoes = [registrarRespostas](TVUVuTEFDRespostasPendentes& p) {
        registrarRespostas(QStringLiteral("Cancelado: "), p);
    };
    // State changes are only logged, by name; nothing else here depends on them.
    t.OnMudaEstadoReq = [this](TVUVuTEFDReqEstado Estado) { Log(NomeEstadoReq(Estado)); };
    t.OnMudaEstadoResp = [this](TVUVuTEFDRespEstado Estado) { Log(NomeEstadoResp(Estado)); };
    t.TEFCliSiTef.OnExibeMenu = [](const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado,
                                   bool& VoltarMenu) {
        // The dialog lives only for this call, and the choice and the wish to go back return
        // through the reference parameters.
        TForm4 menu(Titulo, Opcoes);
        menu.Executar(ItemSelecionado, VoltarMenu);
    };
    t.TEFCliSiTef.OnObtemCampo = [](const QString& Titulo, int TamanhoMinimo, int TamanhoMaximo, int,
                                    TVUVuTEFDCliSiTefOperacaoCampo Operacao, QString& Resposta, bool& Digitado,
                                    bool& VoltarMenu) {
        // Resposta serves both ways: its present text goes into the dialog, and the same variable
        // is then handed to Executar for the answer. The unnamed number among the parameters isn't
        // used.
        TForm5 campo(Titulo, TamanhoMinimo, TamanhoMaximo, Operacao, Resposta);
        campo.Executar(Resposta, Digitado, VoltarMenu);
    };
}

} // namespace tavoren
