#include "VUVuTEFDArquivos.h"

#include "VUVuTEFD.h"
#include "VUVuTEFPayGoRedes.h"

#include "framework/data/PastaPrograma.h"
#include "framework/data/ValoresRegistro.h"

#include <QDir>

namespace tavoren {

namespace {

// The clients' own sub-folders and programs, as they install them.
const TVUVuTEFDPadraoArquivos kPadroes[] = {
    {gpTefDial, "TEF_DIAL", "TEF_DIAL/req/intpos.001", "TEF_DIAL/resp/intpos.001", "TEF_DIAL/resp/intpos.sts",
     "TEF_DIAL/req/intpos.tmp", "TEF_DIAL/tef_dial.exe"},
    {gpTefDisc, "TEF_Disc", "TEF_Disc/req/intpos.001", "TEF_Disc/resp/intpos.001", "TEF_Disc/resp/intpos.sts",
     "TEF_Disc/req/intpos.tmp", "TEF_Disc/tef_Disc.exe"},
    {gpHiperTef, "HiperTEF", "HiperTEF/req/IntPos.001", "HiperTEF/resp/IntPos.001", "HiperTEF/resp/IntPos.sts",
     "HiperTEF/req/IntPos.tmp", "HiperTEF/HiperTEF.exe"},
    {gpTefGpu, "TEF_GPU", "TEF_GPU/req/intpos.001", "TEF_GPU/resp/intpos.001", "TEF_GPU/resp/intpos.sts",
     "TEF_GPU/req/intpos.tmp", "TEF_GPU/GPU.exe"},
    {gpGoodCard, "GoodCard", "good/getreq.dat", "good/getresp.dat", "good/getstat.dat", "good/gettemp.dat",
     "good/GETGoodMed.exe"},
    {gpFoxWin, "FwTEF", "FwTEF/req/intpos.001", "FwTEF/rsp/intpos.001", "FwTEF/rsp/intpos.sts",
     "FwTEF/req/intpos.tmp", "FwTEF/bin/FwTEF.exe"},
    {gpPetrocard, "PetroCard", "CardTech/req/intpos.001", "CardTech/resp/intpos.001", "CardTech/resp/intpos.sts",
     "CardTech/req/intpos.tmp", "CardTech/sac.exe"},
    {gpCrediShop, "CrediShop", "tef_cshp/req/intpos.001", "tef_cshp/resp/intpos.001", "tef_cshp/resp/intpos.sts",
     "tef_cshp/req/intpos.tmp", "tef_cshp/vpos_tef.exe"},
    {gpConvCard, "ConvCard", "ger_convenio/tx/crtsol.001", "ger_convenio/rx/crtsol.001", "ger_convenio/rx/crtsol.ok",
     "ger_convenio/tx/crtsol.tmp", "ger_convcard/convcard.exe"},
    {gpCliSiTefModular, "CliSiTefModular", "Client/req/intpos.001", "Client/resp/intpos.001",
     "Client/resp/intpos.sts", "Client/req/intpos.tmp", "Client/ClientSiTef.exe"},
    {gpTefDirecao, "TEF_Direcao", "TEF_DIAL/req/intpos.001", "TEF_DIAL/resp/intpos.001", "TEF_DIAL/resp/intpos.sts",
     "TEF_DIAL/req/intpos.tmp", "DPOS8/Bin/GPDirecao.exe"},
    {gpTefElgin, "TEF_Elgin", "Cliente/req/intpos.001", "Cliente/resp/intpos.001", "Cliente/resp/intpos.sts",
     "Cliente/req/intpos.tmp", "ELGIN/TEFPassivo/E1_TEFPay_Passivo.exe"},
    {gpTefDialScopeGetcard, "Dial_ScopeGetcard", "TEF_DIAL/req/intpos.001", "TEF_DIAL/resp/intpos.001",
     "TEF_DIAL/resp/intpos.sts", "TEF_DIAL/req/intpos.tmp", "TEF_DIAL/tef_dial.exe"},
    {gpTefAuttar, "TEFAuttar", "Auttar_TefIP/req/intpos.001", "Auttar_TefIP/resp/intpos.001",
     "Auttar_TefIP/resp/intpos.sts", "Auttar_TefIP/req/intpos.tmp", "Auttar/IntegradorTEF-IP.exe"},
    {gpPayGo, "PagGo", "PAYGO/REQ/intpos.001", "PAYGO/RESP/intpos.001", "PAYGO/RESP/intpos.sts",
     "PAYGO/REQ/intpos.tmp", ""},
};

bool contem(const char* lista, const QString& header)
{
    return !header.isEmpty() && QString::fromLatin1(lista).split(QLatin1Char(',')).contains(header);
}

QString semAspas(QString t)
{
    if (t.startsWith(QLatin1Char('"')))
        t.remove(0, 1);
    if (t.endsWith(QLatin1Char('"')))
        t.chop(1);
    return t;
}

} // namespace

QString ArquivoPastaClientesTEF(const char* relativo)
{
    return *relativo ? QDir(PastaClientesTEF()).filePath(QLatin1String(relativo)) : QString();
}

QString PastaClientesTEF()
{
    const QString configurada = LerValorRegistro(QLatin1String(kConfiguracaoPastaClientesTEF)).trimmed();
    return configurada.isEmpty() ? PastaPrograma() : configurada;
}

const TVUVuTEFDPadraoArquivos* PadraoArquivosTEF(TVUVuTEFDTipo Tipo)
{
    for (const TVUVuTEFDPadraoArquivos& p : kPadroes)
        if (p.Tipo == Tipo)
            return &p;
    return nullptr;
}

// ---- the plain file-exchange client ------------------------------------------------------------------------------

TVUVuTEFDClassTXT::TVUVuTEFDClassTXT(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo)
    : TVUVuTEFDClassTXT(Owner, Tipo, QLatin1String(PadraoArquivosTEF(Tipo)->Nome))
{
    const TVUVuTEFDPadraoArquivos& p = *PadraoArquivosTEF(Tipo);
    SetArqReq(ArquivoPastaClientesTEF(p.ArqReq));
    SetArqResp(ArquivoPastaClientesTEF(p.ArqResp));
    SetArqSTS(ArquivoPastaClientesTEF(p.ArqSTS));
    SetArqTemp(ArquivoPastaClientesTEF(p.ArqTemp));
    SetGPExeName(ArquivoPastaClientesTEF(p.GPExeName));
}

// ---- Dial/Scope-Getcard and PayGo --------------------------------------------------------------------------------

TVUVuTEFDDialScopeGetcard::TVUVuTEFDDialScopeGetcard(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo)
    : TVUVuTEFDClassTXT(Owner, Tipo)
{
    SetResp(CriarResposta(Tipo));
}

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDDialScopeGetcard::CriarResposta(TVUVuTEFDTipo) const
{
    return std::make_unique<TVUVuTEFDRespScopeGetcard>();
}

int TVUVuTEFDDialScopeGetcard::Capacidades() const
{
    const bool saque = m_owner.SuportaSaque, desconto = m_owner.SuportaDesconto;
    if (m_owner.AutoEfetuarPagamento)
        return saque && !desconto ? 1 : desconto && !saque ? 2 : 0;
    int v = (saque ? 1 : 0) + (desconto ? 2 : 0) + 4;
    if (SuportaViasDiferenciadas) {
        v += 8;
        if (m_owner.ImprimirViaClienteReduzida)
            v += 16;
    }
    return v;
}

void TVUVuTEFDDialScopeGetcard::AdicionarIdentificacao()
{
    const TVUVuTEFDIdentificacao& id = m_owner.Identificacao;
    m_req.GravaInformacao(733, 0, CodigoIdentificacao());
    m_req.GravaInformacao(735, 0, id.NomeAplicacao);
    m_req.GravaInformacao(736, 0, id.VersaoAplicacao);
    m_req.GravaInformacao(738, 0, id.RegistroCertificacao);
    m_req.GravaInformacao(716, 0, id.RazaoSocial.isEmpty() ? id.SoftwareHouse : id.RazaoSocial);
    m_req.GravaInformacao(706, 0, QString::number(Capacidades()));
}

void TVUVuTEFDDialScopeGetcard::FinalizarRequisicao()
{
    VerificarIniciouRequisicao();
    if (!m_req.LeInformacao(22, 0).trimmed().isEmpty() && contem("CRT,CHQ,ADM,CNC,CNF,NCN", m_req.Header))
        m_req.GravaInformacao(717, 0, m_req.DataHoraTransacaoComprovante.toString(QStringLiteral("yyMMddhhmmss")));
    TVUVuTEFDClassTXT::FinalizarRequisicao();
}

void TVUVuTEFDDialScopeGetcard::ProcessarResposta()
{
    // An answer that needs no confirmation is printed without a backup.
    SalvarArquivoBackup = m_resp->Confirmar;
    TVUVuTEFDClassTXT::ProcessarResposta();
}

TVUVuTEFDPayGo::TVUVuTEFDPayGo(TVUVuTEFD& Owner) : TVUVuTEFDDialScopeGetcard(Owner, gpPayGo)
{
    SetResp(CriarResposta(gpPayGo));
}

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDPayGo::CriarResposta(TVUVuTEFDTipo) const
{
    return std::make_unique<TVUVuTEFDRespPayGo>();
}

int TVUVuTEFDPayGo::Capacidades() const
{
    if (m_owner.AutoEfetuarPagamento)
        return TVUVuTEFDDialScopeGetcard::Capacidades() + 4;
    return TVUVuTEFDDialScopeGetcard::Capacidades() + (SuportaReajusteValor ? 96 : 0) + (SuportaNSUEstendido ? 128 : 0);
}

void TVUVuTEFDPayGo::FinalizarRequisicao()
{
    VerificarIniciouRequisicao();
    if (!m_req.LeInformacao(22, 0).trimmed().isEmpty() && contem("CRT,CHQ,ADM,CNC,CNF,NCN", m_req.Header))
        m_req.GravaInformacao(717, 0, m_req.DataHoraTransacaoComprovante.toString(QStringLiteral("yyMMddhhmmss")));
    if (contem("CRT,ADM,CNC", m_req.Header))
        m_req.GravaInformacao(725, 0, QStringLiteral("VUVuTEFDPayGo 1.0.2"));
    TVUVuTEFDClassTXT::FinalizarRequisicao();
}

void TVUVuTEFDPayGo::Inicializar()
{
    // An installation with only the TEF_DIAL folders works without a setting.
    const TVUVuTEFDPadraoArquivos& dial = *PadraoArquivosTEF(gpTefDial);
    if (!Inicializado() && ArqReq() == ArquivoPastaClientesTEF(PadraoArquivosTEF(gpPayGo)->ArqReq)
        && !QDir(ArquivoPastaClientesTEF("PAYGO/REQ")).exists() && QDir(ArquivoPastaClientesTEF("TEF_DIAL/req")).exists()) {
        SetArqReq(ArquivoPastaClientesTEF(dial.ArqReq));
        SetArqResp(ArquivoPastaClientesTEF(dial.ArqResp));
        SetArqSTS(ArquivoPastaClientesTEF(dial.ArqSTS));
        SetArqTemp(ArquivoPastaClientesTEF(dial.ArqTemp));
        SetGPExeName(ArquivoPastaClientesTEF(dial.GPExeName));
    }
    TVUVuTEFDDialScopeGetcard::Inicializar();
}

// ---- Auttar ----------------------------------------------------------------------------------------------------------

void TVUVuTEFDAuttar::FinalizarRequisicao()
{
    VerificarIniciouRequisicao();
    if (contem("CRT,CNF", m_req.Header) && m_owner.RespostasPendentes().Count() > 0)
        m_req.GravaInformacao(99, 0, QStringLiteral("1"));
    TVUVuTEFDClassTXT::FinalizarRequisicao();
}

// ---- answers ---------------------------------------------------------------------------------------------------------

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDRespScopeGetcard::Clonar() const
{
    return std::make_unique<TVUVuTEFDRespScopeGetcard>(*this);
}

void TVUVuTEFDRespScopeGetcard::ConverterConteudo()
{
    TVUVuTEFDRespTXT::ConverterConteudo();
    auto imagem = [this](int contagem, int linhas) {
        QStringList r;
        const int n = LeInformacao(contagem, 0).trimmed().toInt();
        for (int i = 1; i <= n; ++i)
            r << semAspas(LeInformacao(linhas, i));
        return r;
    };
    QString vias = LeInformacao(737, 0).trimmed();
    if (vias.isEmpty())
        vias = QStringLiteral("3");
    const bool viaCliente = vias == QLatin1String("1") || vias == QLatin1String("3");
    const bool viaLoja = vias == QLatin1String("2") || vias == QLatin1String("3");

    if (viaLoja) {
        const QStringList loja = imagem(714, 715);
        ImagemComprovante2aVia = loja.isEmpty() ? ImagemComprovante1aVia : loja;
    } else {
        ImagemComprovante2aVia.clear();
    }
    if (viaCliente) {
        QStringList cliente = ViaClienteReduzida ? imagem(710, 711) : imagem(712, 713);
        if (cliente.isEmpty())
            cliente = ViaClienteReduzida ? imagem(712, 713) : imagem(710, 711);
        if (!cliente.isEmpty())
            ImagemComprovante1aVia = cliente;
    } else {
        ImagemComprovante1aVia.clear();
    }
    QtdLinhasComprovante = int(std::max(ImagemComprovante1aVia.size(), ImagemComprovante2aVia.size()));

    const QString credito = LeInformacao(731, 0).trimmed();
    if (!credito.isEmpty()) {
        Credito = credito == QLatin1String("1");
        Debito = credito == QLatin1String("2");
    }
    const QString tipo = LeInformacao(732, 0).trimmed();
    if (tipo == QLatin1String("1")) {
        TipoOperacao = opAvista;
        ParceladoPor = parcNenhum;
    } else if (tipo == QLatin1String("2") || tipo == QLatin1String("3")) {
        TipoOperacao = opParcelado;
        ParceladoPor = tipo == QLatin1String("2") ? parcADM : parcLoja;
    } else if (tipo == QLatin1String("4") || tipo == QLatin1String("5")) {
        TipoOperacao = opPreDatado;
    }
    NFCeSAT.Autorizacao = NSU;
    const QString confirmar = LeInformacao(729, 0).trimmed();
    if (!confirmar.isEmpty())
        Confirmar = confirmar == QLatin1String("2");
}

void TVUVuTEFDRespScopeGetcard::ProcessarTipoInterno(const TVUVuTEFLinha& Linha)
{
    switch (Linha.Identificacao) {
    case 707: ValorOriginal = Linha.AsFloat(); break;
    case 708: Saque = Linha.AsFloat(); break;
    case 709: Desconto = Linha.AsFloat(); break;
    case 727: TaxaServico = Linha.AsFloat(); break;
    default: TVUVuTEFDRespTXT::ProcessarTipoInterno(Linha); break;
    }
}

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDRespPayGo::Clonar() const { return std::make_unique<TVUVuTEFDRespPayGo>(*this); }

void TVUVuTEFDRespPayGo::ProcessarTipoInterno(const TVUVuTEFLinha& Linha)
{
    const QString& v = Linha.Informacao;
    switch (Linha.Identificacao) {
    case 739:
        CodigoRedeAutorizada = v;
        NFCeSAT.CodCredenciadora = v;
        if (const int codigo = Linha.AsInteger(); codigo > 0) {
            if (const TVUVuTEFPayGoRede* r = TabelaRedesPayGo().BuscarPorCodigo(codigo)) {
                NFCeSAT.Bandeira = r->NomePayGoIP;
                NFCeSAT.CNPJCredenciadora = r->CNPJ;
                NFCeSAT.CodCredenciadora = QStringLiteral("%1").arg(r->CodigoSATCFe, 3, 10, QLatin1Char('0'));
            }
        }
        break;
    case 740:
        BIN = v;
        NFCeSAT.UltimosQuatroDigitos = v.right(4);
        break;
    case 741: NFCeSAT.DonoCartao = v; break;
    case 747: NFCeSAT.DataExpiracao = v; break;
    case 748:
        NomeAdministradora = v;
        NFCeSAT.Bandeira = v;
        break;
    default: TVUVuTEFDRespScopeGetcard::ProcessarTipoInterno(Linha); break;
    }
}

} // namespace tavoren
