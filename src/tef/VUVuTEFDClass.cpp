#include "VUVuTEFDClass.h"

#include "VUVuTEFCliSiTefComum.h"
#include "VUVuTEFD.h"

#include "framework/data/FormatoNumero.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTime>

namespace tavoren {

namespace {

template <size_t N>
QString nome(const char* const (&nomes)[N], int i)
{
    return i >= 0 && size_t(i) < N ? QLatin1String(nomes[i]) : QString::number(i);
}

QString valor(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

bool existe(const QString& arquivo) { return !arquivo.isEmpty() && QFile::exists(arquivo); }

qint64 agoraMs() { return QDateTime::currentMSecsSinceEpoch(); }

} // namespace

QString NomeOperacaoECF(TVUVuTEFDOperacaoECF o)
{
    static const char* const n[] = {"opeAbreGerencial", "opeFechaGerencial", "opePulaLinhas",  "opeSubTotalizaCupom",
                                    "opeFechaCupom",    "opeFechaVinculado", "opeCancelaCupom", "opeImprimePagamentos"};
    return nome(n, o);
}

QString NomeOperacaoMensagem(TVUVuTEFDOperacaoMensagem o)
{
    static const char* const n[] = {"opmOK", "opmYesNo", "opmExibirMsgOperador", "opmRemoverMsgOperador",
                                    "opmExibirMsgCliente", "opmRemoverMsgCliente", "opmDestaqueVia"};
    return nome(n, o);
}

QString NomeInfoECF(TVUVuTEFDInfoECF o)
{
    static const char* const n[] = {"ineSubTotal", "ineEstadoECF", "ineTotalAPagar"};
    return nome(n, o);
}

QString NomeTipoRelatorio(TVUVuTEFDTipoRelatorio t)
{
    static const char* const n[] = {"trGerencial", "trVinculado"};
    return nome(n, t);
}

QString NomeEstadoReq(TVUVuTEFDReqEstado e)
{
    static const char* const n[] = {"reqNenhum", "reqIniciando", "reqCriandoArquivo", "reqAguardandoResposta",
                                    "reqConferindoResposta", "reqFinalizada"};
    return nome(n, e);
}

QString NomeEstadoResp(TVUVuTEFDRespEstado e)
{
    static const char* const n[] = {"respNenhum", "respAguardandoResposta", "respProcessando", "respConcluida"};
    return nome(n, e);
}

// ---- request ---------------------------------------------------------------------------------------------------

void TVUVuTEFDReq::Clear()
{
    *this = TVUVuTEFDReq();
}

void TVUVuTEFDReq::GravaInformacao(int Identificacao, int Sequencia, const QString& Texto)
{
    Conteudo.GravaInformacao(Identificacao, Sequencia, Texto);
}

QString TVUVuTEFDReq::LeInformacao(int Identificacao, int Sequencia) const
{
    return Conteudo.LeInformacao(Identificacao, Sequencia);
}

#define TEF_REQ_TEXTO(Campo, Id)                                                                                       \
    void TVUVuTEFDReq::Set##Campo(const QString& V)                                                                    \
    {                                                                                                                  \
        Campo = V;                                                                                                     \
        Conteudo.GravaInformacao(Id, 0, V);                                                                            \
    }
TEF_REQ_TEXTO(Agencia, 34)
TEF_REQ_TEXTO(AgenciaDC, 35)
TEF_REQ_TEXTO(Banco, 33)
TEF_REQ_TEXTO(Cheque, 38)
TEF_REQ_TEXTO(ChequeDC, 39)
TEF_REQ_TEXTO(CMC7, 5)
TEF_REQ_TEXTO(Conta, 36)
TEF_REQ_TEXTO(ContaDC, 37)
TEF_REQ_TEXTO(DocumentoPessoa, 7)
TEF_REQ_TEXTO(Finalizacao, 27)
TEF_REQ_TEXTO(Header, 0)
TEF_REQ_TEXTO(Rede, 10)
#undef TEF_REQ_TEXTO

void TVUVuTEFDReq::SetCodigoAutorizacaoTransacao(const QString& V)
{
    CodigoAutorizacaoTransacao = V.trimmed();
    Conteudo.GravaInformacao(13, 0, CodigoAutorizacaoTransacao);
}

void TVUVuTEFDReq::SetNSU(const QString& V)
{
    NSU = V.trimmed();
    Conteudo.GravaInformacao(12, 0, NSU);
}

void TVUVuTEFDReq::SetDataCheque(const QDate& V)
{
    DataCheque = V;
    Conteudo.GravaInformacao(8, 0, InformacaoTEF::DeData(V));
}

void TVUVuTEFDReq::SetDataHoraTransacaoComprovante(const QDateTime& V)
{
    DataHoraTransacaoComprovante = V;
    Conteudo.GravaInformacao(22, 0, InformacaoTEF::DeData(V.date()));
    Conteudo.GravaInformacao(23, 0, InformacaoTEF::DeHora(V.time()));
}

void TVUVuTEFDReq::SetID(int V)
{
    ID = V;
    Conteudo.GravaInformacao(1, 0, InformacaoTEF::DeInteiro(V));
}

void TVUVuTEFDReq::SetMoeda(int V)
{
    Moeda = V;
    Conteudo.GravaInformacao(4, 0, QString::number(V));
}

void TVUVuTEFDReq::SetTipoPessoa(QChar V)
{
    TipoPessoa = V;
    Conteudo.GravaInformacao(6, 0, QString(V).trimmed());
}

void TVUVuTEFDReq::SetValorTotal(double V)
{
    ValorTotal = V;
    Conteudo.GravaInformacao(3, 0, InformacaoTEF::DeValor(V));
}

void TVUVuTEFDReq::SetDocumentoVinculado(const QString& V)
{
    DocumentoVinculado = DigitosTEF(V);
    Conteudo.GravaInformacao(2, 0, DocumentoVinculado);
}

// ---- answers ---------------------------------------------------------------------------------------------------

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDResp::Clonar() const { return std::make_unique<TVUVuTEFDResp>(*this); }

void TVUVuTEFDResp::Assign(const TVUVuTEFResp& Origem)
{
    if (const auto* d = dynamic_cast<const TVUVuTEFDResp*>(&Origem)) {
        TipoGP = d->TipoGP;
        OrdemPagamento = d->OrdemPagamento;
        IndiceFPG_ECF = d->IndiceFPG_ECF;
    }
    TVUVuTEFResp::Assign(Origem);
}

void TVUVuTEFDResp::ProcessarTipoInterno(const TVUVuTEFLinha& Linha)
{
    if (Linha.Identificacao == 899 && Linha.Sequencia == 2)
        IndiceFPG_ECF = Linha.Informacao;
    else if (Linha.Identificacao == 899 && Linha.Sequencia == 3)
        OrdemPagamento = Linha.AsInteger();
    else
        TVUVuTEFResp::ProcessarTipoInterno(Linha);
}

void TVUVuTEFDResp::Clear()
{
    const TVUVuTEFDTipo tipo = TipoGP;
    TVUVuTEFResp::Clear();
    IndiceFPG_ECF.clear();
    OrdemPagamento = 0;
    TipoGP = tipo;
}

void TVUVuTEFDResp::SetIndiceFPG_ECF(const QString& Valor)
{
    Conteudo.GravaInformacao(899, 2, Valor);
    IndiceFPG_ECF = Valor;
}

void TVUVuTEFDResp::SetOrdemPagamento(int Valor)
{
    Conteudo.GravaInformacao(899, 3, QString::number(Valor));
    OrdemPagamento = Valor;
}

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDRespTXT::Clonar() const { return std::make_unique<TVUVuTEFDRespTXT>(*this); }

bool TVUVuTEFDRespTXT::GetTransacaoAprovada() const
{
    const QString s = StatusTransacao.trimmed();
    bool ok = false;
    const int n = s.toInt(&ok);
    return (ok ? n : -1) == 0 || s.toUpper() == QLatin1String("P1");
}

void TVUVuTEFDRespTXT::ConverterConteudo()
{
    using namespace InformacaoTEF;
    DataHoraTransacaoComprovante = QDateTime();
    ImagemComprovante1aVia.clear();
    ImagemComprovante2aVia.clear();
    QDate dataComprovante;
    QTime horaComprovante(0, 0);
    bool parcelas = false;
    TVUVuTEFLinha l;
    for (const QString& texto : Conteudo.Linhas()) {
        l.SetLinha(texto);
        const QString& v = l.Informacao;
        switch (l.Identificacao) {
        case 0: Header = v; break;
        case 1: ID = l.AsInteger(); break;
        case 2: DocumentoVinculado = v; break;
        case 3: ValorTotal = l.AsFloat(); break;
        case 4: Moeda = l.AsInteger(); break;
        case 5: CMC7 = v; break;
        case 6: TipoPessoa = v.isEmpty() ? QLatin1Char(' ') : v[0]; break;
        case 7: DocumentoPessoa = v; break;
        case 8: DataCheque = l.AsDate(); break;
        case 9: StatusTransacao = v; break;
        case 10:
            switch (l.Sequencia) {
            case 0: Rede = v; break;
            case 1: NFCeSAT.CNPJCredenciadora = v; break;
            case 2: NFCeSAT.Bandeira = v; break;
            case 3: CodigoBandeiraPadrao = v; break;
            case 4: BIN = v; break;
            case 5: NFCeSAT.UltimosQuatroDigitos = v; break;
            default: break;
            }
            break;
        case 11: TipoTransacao = l.AsInteger(); break;
        case 12: NSU = v; break;
        case 13: CodigoAutorizacaoTransacao = v; break;
        case 14: NumeroLoteTransacao = ComoInt64(v); break;
        case 15: DataHoraTransacaoHost = ComoTimeStampCurto(v); break;
        case 16: DataHoraTransacaoLocal = ComoTimeStampCurto(v); break;
        case 17:
            TipoParcelamento = l.AsInteger();
            ParceladoPor = TipoParcelamento == 0 ? parcLoja : TipoParcelamento == 1 ? parcADM : parcNenhum;
            break;
        case 18: QtdParcelas = l.AsInteger(); break;
        case 19: parcelas = true; break;
        case 22: dataComprovante = l.AsDate(); break;
        case 23: horaComprovante = ComoHora(v); break;
        case 24: DataPreDatado = l.AsDate(); break;
        case 25: NSUTransacaoCancelada = v; break;
        case 26: DataHoraTransacaoCancelada = ComoTimeStampCurto(v); break;
        case 27: Finalizacao = v; break;
        case 28: QtdLinhasComprovante = l.AsInteger(); break;
        case 30: TextoEspecialOperador = v; break;
        case 31: TextoEspecialCliente = v; break;
        case 32: Autenticacao = v; break;
        case 33: Banco = v; break;
        case 34: Agencia = v; break;
        case 35: AgenciaDC = v; break;
        case 36: Conta = v; break;
        case 37: ContaDC = v; break;
        case 38: Cheque = v; break;
        case 39: ChequeDC = v; break;
        case 40: NomeAdministradora = v; break;
        case 131: Instituicao = v; break;
        case 132: CodigoBandeiraPadrao = v; break;
        case 136: BIN = v; break;
        case 300:
            if (l.Sequencia == 1)
                NFCeSAT.DataExpiracao = v;
            else if (l.Sequencia == 2)
                NFCeSAT.DonoCartao = v;
            break;
        case 565:
            if (l.Sequencia == 10) {
                bool ok = false;
                int n = v.mid(2, 2).toInt(&ok);
                DocumentoPessoa = v.mid(4, ok ? n : 2);
            }
            break;
        case 600: NFCeSAT.CNPJCredenciadora = v; break;
        case 601: NFCeSAT.Bandeira = v; break;
        case 602: NFCeSAT.Autorizacao = v; break;
        case 603: NFCeSAT.CodCredenciadora = v; break;
        case 715:
            if (l.Sequencia == 17) {
                NFCeSAT.DonoCartao = v;
            } else if (l.Sequencia == 18) {
                const QString t = v.trimmed();
                NFCeSAT.UltimosQuatroDigitos = t.mid(7, 4);
                BIN = t.left(6);
            }
            break;
        case 999: Trailer = v; break;
        default: ProcessarTipoInterno(l); break;
        }
    }
    if (dataComprovante.isValid())
        DataHoraTransacaoComprovante = QDateTime(dataComprovante, horaComprovante);

    auto semAspas = [](QString t) {
        if (t.startsWith(QLatin1Char('"')))
            t.remove(0, 1);
        if (t.endsWith(QLatin1Char('"')))
            t.chop(1);
        return t;
    };
    if (QtdLinhasComprovante > 0) {
        for (int i = 1; i <= QtdLinhasComprovante; ++i)
            ImagemComprovante1aVia << semAspas(Conteudo.LeInformacao(29, i));
        for (int i = QtdLinhasComprovante + 1; Conteudo.AchaLinha(29, i) >= 0; ++i)
            ImagemComprovante2aVia << semAspas(Conteudo.LeInformacao(29, i).trimmed());
        if (ImagemComprovante2aVia.isEmpty())
            ImagemComprovante2aVia = ImagemComprovante1aVia;
    }
    Confirmar = QtdLinhasComprovante > 0;
    TransacaoAprovada = StatusTransacao == QLatin1String("0");
    Parcelas.clear();
    if (parcelas)
        for (int i = 1; i <= QtdParcelas; ++i)
            Parcelas << TVUVuTEFRespParcela{ComoData(Conteudo.LeInformacao(19, i)),
                                            ComoValor(Conteudo.LeInformacao(20, i)), Conteudo.LeInformacao(21, i)};
    Debito = (TipoTransacao >= 20 && TipoTransacao <= 25) || TipoTransacao == 40;
    Credito = TipoTransacao >= 10 && TipoTransacao <= 12;
    switch (TipoTransacao) {
    case 10: case 20: case 23: TipoOperacao = opAvista; break;
    case 11: case 12: case 22: TipoOperacao = opParcelado; break;
    case 21: case 24: case 25:
        TipoOperacao = opPreDatado;
        DataPreDatado = ComoData(Conteudo.LeInformacao(24, 0));
        break;
    case 40:
        TipoOperacao = opParcelado;
        ParceladoPor = parcADM;
        break;
    default: TipoOperacao = opOutras; break;
    }
}

TVUVuTEFDResp* TVUVuTEFDRespostasPendentes::Add(std::unique_ptr<TVUVuTEFDResp> Resp)
{
    m_itens.push_back(std::move(Resp));
    return m_itens.back().get();
}

double TVUVuTEFDRespostasPendentes::SaldoRestante() const
{
    double soma = 0;
    for (const auto& r : m_itens)
        if (r->OrdemPagamento == 0)
            soma += r->ValorTotal - r->Saque + r->Desconto;
    return ArredondarCentavos(SaldoAPagar - ArredondarCentavos(soma));
}

double TVUVuTEFDRespostasPendentes::TotalDesconto() const
{
    double soma = 0;
    for (const auto& r : m_itens)
        soma += r->Desconto;
    return 0.0 - ArredondarCentavos(soma);
}

// ---- driver: creation, log, files ------------------------------------------------------------------------------

TVUVuTEFDClass::TVUVuTEFDClass(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo, const QString& Nome)
    : m_owner(Owner), m_resp(std::make_unique<TVUVuTEFDResp>()), m_tipo(Tipo), m_nome(Nome),
      m_ultimoID(QTime(0, 0).secsTo(QTime::currentTime()))
{
}

TVUVuTEFDClass::~TVUVuTEFDClass() = default;

void TVUVuTEFDClass::SetResp(std::unique_ptr<TVUVuTEFDResp> Resp)
{
    m_resp = std::move(Resp);
    m_resp->TipoGP = m_tipo;
}

void TVUVuTEFDClass::GravaLog(const QString& Texto, bool Traduz)
{
    QString linha = Texto;
    if (Traduz) {
        static const char* const nomes[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                              "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                              "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                              "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
        linha.clear();
        for (QChar c : Texto)
            linha += c.unicode() < 32 ? QLatin1Char('[') + QLatin1String(nomes[c.unicode()]) + QLatin1Char(']')
                                      : QString(c);
    }
    m_owner.GravaLogDriver(m_tipo, ArqLOG, linha);
}

void TVUVuTEFDClass::VerificarInicializado() const
{
    if (!m_inicializado)
        throw EVUVuTEFDGPNaoInicializado(QStringLiteral("Gerenciador Padrão: ") + m_nome
                                         + QStringLiteral(" não foi inicializado"));
}

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDClass::CriarResposta(TVUVuTEFDTipo Tipo) const
{
    std::unique_ptr<TVUVuTEFDResp> r;
    if (Tipo == gpCliSiTef)
        r = std::make_unique<TVUVuTEFDRespCliSiTef>();
    else
        r = std::make_unique<TVUVuTEFDRespTXT>();
    r->TipoGP = Tipo;
    return r;
}

QStringList TVUVuTEFDClass::ArquivosBackup() const
{
    const QDir pasta(m_owner.PathBackup());
    QStringList arquivos;
    for (const QString& n :
         pasta.entryList({QStringLiteral("VUVu_") + m_nome + QStringLiteral("_*.tef")}, QDir::Files, QDir::Name))
        arquivos << pasta.filePath(n);
    return arquivos;
}

bool TVUVuTEFDClass::tentarNovamente(const QString& Pergunta)
{
    return m_owner.DoExibeMsg(opmYesNo, Pergunta) == kTEFSim;
}

// ---- life --------------------------------------------------------------------------------------------------------

void TVUVuTEFDClass::Inicializar()
{
    if (m_inicializado)
        return;
    ApagarArquivoTEF(m_arqTemp);
    ApagarArquivoTEF(m_arqReq);
    ApagarArquivoTEF(m_arqSTS);
    m_inicializado = true;
    GravaLog(m_nome + QStringLiteral(" Inicializado"));
    if (existe(m_arqResp)) {
        m_resp->LeArquivo(m_arqResp);
        const QString status = m_resp->LeInformacao(9, 0).trimmed().toUpper();
        if (status == QLatin1String("FF") || status == QLatin1String("101"))
            ApagarArquivoTEF(m_arqResp);
        m_resp->Clear();
    }
    VerificarTransacoesPendentesClass(m_owner.ConfirmarAntesDosComprovantes);
    VerificaAtivo();
}

void TVUVuTEFDClass::DesInicializar()
{
    m_inicializado = false;
    GravaLog(m_nome + QStringLiteral(" DesInicializado"));
}

void TVUVuTEFDClass::AtivarGP()
{
    if (m_gpExeName.isEmpty())
        throw EVUVuTEFDErro(QStringLiteral("Nome do executável do Gerenciador Padrão não definido"));
    VerificarInicializado();
    QProcess::startDetached(m_gpExeName, {});
    m_owner.Dormir(2000);
    m_owner.RestaurarFocoAplicacao();
}

void TVUVuTEFDClass::VerificaAtivo()
{
    try {
        ATV();
    } catch (const EVUVuTEFDGPNaoResponde&) {
        if (!AutoAtivarGP)
            throw;
        m_owner.DoExibeMsg(opmOK, QStringLiteral("O Gerenciador Padrão não está ativo e será ativado automaticamente!"));
        AtivarGP();
        ATV();
    }
}

bool TVUVuTEFDClass::TransacaoEPagamento(const QString& Header) const
{
    return Header == QLatin1String("CRT") || Header == QLatin1String("CHQ");
}

// ---- the file-exchange protocol ------------------------------------------------------------------------------------

void TVUVuTEFDClass::IniciarRequisicao(const QString& Header, int ID)
{
    if (m_emAndamento)
        throw EVUVuTEFDErro(QStringLiteral("Requisição anterior não concluida"));
    GravaLog(m_nome + QStringLiteral(" IniciarRequisicao: ") + Header);
    VerificarInicializado();
    if (TransacaoEPagamento(Header) && m_owner.MultiplosCartoes)
        ConfirmarTransacoesAnteriores();
    if (Header != QLatin1String("ATV"))
        VerificaAtivo();
    m_owner.SetEstadoReq(reqIniciando);
    m_req.Clear();
    m_resp->Clear();
    ApagarArquivoTEF(m_arqTemp);
    ApagarArquivoTEF(m_arqReq);
    ApagarArquivoTEF(m_arqResp);
    ApagarArquivoTEF(m_arqSTS);
    m_ultimoID = ID <= 0 ? m_ultimoID + 1 : ID;
    m_req.SetHeader(Header);
    m_req.SetID(m_ultimoID);
    m_req.Conteudo.GravarArquivo(m_arqTemp);
}

void TVUVuTEFDClass::VerificarIniciouRequisicao()
{
    if (m_req.Header.isEmpty())
        throw EVUVuTEFDErro(QStringLiteral("Nenhuma Requisição Iniciada"));
}

void TVUVuTEFDClass::FinalizarRequisicao()
{
    const QString prefixo = m_nome + QStringLiteral(" FinalizarRequisicao: ") + m_req.Header;
    VerificarIniciouRequisicao();
    m_owner.SetEstadoReq(reqCriandoArquivo);
    if (m_owner.OnAntesFinalizarRequisicao)
        m_owner.OnAntesFinalizarRequisicao(m_req);
    GravaLog(prefixo + QStringLiteral(", Fechando arquivo: ") + m_arqTemp);
    m_req.GravaInformacao(999, 999, QStringLiteral("0"));
    m_req.Conteudo.GravarArquivo(m_arqTemp, true);
    if (LogDebug)
        GravaLog(m_req.Conteudo.Texto());
    GravaLog(prefixo + QStringLiteral(", Renomeando: ") + m_arqTemp + QStringLiteral(" para: ") + m_arqReq);
    if (!QFile::rename(m_arqTemp, m_arqReq))
        throw EVUVuTEFArquivo(QStringLiteral("Erro ao Renomear:\r\n") + m_arqTemp + QStringLiteral("para:\r\n")
                              + m_arqReq);
    m_owner.SetEstadoReq(reqAguardandoResposta);
    const qint64 limite = agoraMs() + qint64(EsperaSTS) * 1000;
    m_emAndamento = true;
    GravaLog(prefixo + QStringLiteral(", Aguardando: ") + m_arqSTS);
    bool interromper = false;
    bool recebido = false;
    auto terminar = [&] {
        GravaLog(prefixo + QStringLiteral(", Fim da Espera de: ") + m_arqSTS + QLatin1Char(' ')
                 + (recebido ? QStringLiteral("Recebido") : QStringLiteral("Não recebido")));
        m_emAndamento = false;
        if (m_owner.OnAguardaResp)
            m_owner.OnAguardaResp(m_arqSTS, -1, interromper);
    };
    try {
        do {
            m_owner.Dormir();
            if (m_owner.OnAguardaResp)
                m_owner.OnAguardaResp(m_arqSTS, int((limite - agoraMs()) / 1000), interromper);
            recebido = existe(m_arqSTS);
        } while (!recebido && agoraMs() < limite && !interromper);
    } catch (...) {
        m_emAndamento = false;
        throw;
    }
    terminar();
    if (!recebido)
        throw EVUVuTEFDGPNaoResponde(QStringLiteral("O gerenciador padrão %1 não está ativo !").arg(m_nome));
    m_owner.SetEstadoReq(reqConferindoResposta);
    GravaLog(prefixo + QStringLiteral(", Verificando conteudo de: ") + m_arqSTS);
    m_resp->LeArquivo(m_arqSTS);
    QFile::remove(m_arqTemp);
    QFile::remove(m_arqSTS);
    if (!ValidarRespostaRequisicao()) {
        QFile::remove(m_arqResp);
        m_req.Clear();
        m_resp->Clear();
        throw EVUVuTEFDSTSInvalido(QStringLiteral("Falha na comunicação com o Gereciador Padrão: ") + m_nome);
    }
    m_owner.SetEstadoReq(reqFinalizada);
}

bool TVUVuTEFDClass::ValidarRespostaRequisicao()
{
    if (!dynamic_cast<TVUVuTEFDRespTXT*>(m_resp.get()))
        return true;
    return m_resp->Header == m_req.Header && m_resp->ID == m_req.ID && !m_resp->Trailer.isEmpty();
}

void TVUVuTEFDClass::LerRespostaRequisicao()
{
    const QString prefixo = m_nome + QStringLiteral(" LerRespostaRequisicao: ") + m_req.Header;
    VerificarIniciouRequisicao();
    m_resp->Clear();
    if (m_req.Header != QLatin1String("CNF") && m_req.Header != QLatin1String("ATV") && m_owner.BloqueioAtivo())
        m_owner.BloquearMouseTeclado(false);
    m_owner.SetEstadoResp(respAguardandoResposta);
    auto fim = [&] {
        m_resp->TipoGP = m_tipo;
        m_owner.SetEstadoResp(respNenhum);
        QFile::remove(m_arqReq);
    };
    try {
        bool lido = false, interromper = false;
        while (!lido && !interromper) {
            const qint64 inicio = agoraMs();
            m_emAndamento = true;
            GravaLog(prefixo + QStringLiteral(", Aguardando: ") + m_arqResp);
            bool recebido = false;
            try {
                do {
                    m_owner.Dormir();
                    if (m_owner.OnAguardaResp)
                        m_owner.OnAguardaResp(m_arqResp, int((agoraMs() - inicio) / 1000), interromper);
                    recebido = existe(m_arqResp);
                } while (!recebido && !interromper);
            } catch (...) {
                m_emAndamento = false;
                throw;
            }
            GravaLog(prefixo + QStringLiteral(", Fim da Espera de: ") + m_arqResp + QLatin1Char(' ')
                     + (recebido ? QStringLiteral("Recebido") : QStringLiteral("Não recebido")));
            m_emAndamento = false;
            if (m_owner.OnAguardaResp)
                m_owner.OnAguardaResp(m_arqResp, -1, interromper);
            GravaLog(prefixo + QStringLiteral(", Verificando conteudo de: ") + m_arqResp);
            m_resp->LeArquivo(m_arqResp);
            if (!ValidarRespostaRequisicao()) {
                GravaLog(prefixo + QStringLiteral(", Arquivo inválido desprezado: \"") + m_arqResp
                         + QStringLiteral("\"\r\n") + TextoArquivoParaLog(m_resp->Conteudo));
                m_resp->Clear();
                QFile::remove(m_arqResp);
                continue;
            }
            lido = true;
            if (LogDebug)
                GravaLog(TextoArquivoParaLog(m_resp->Conteudo));
        }
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

void TVUVuTEFDClass::FinalizarResposta(bool ApagarArqResp)
{
    m_owner.SetEstadoResp(respConcluida);
    GravaLog(m_nome + QStringLiteral(" FinalizarResposta: ") + m_req.Header);
    if (ApagarArqResp)
        ApagarArquivoTEF(m_arqResp);
    m_req.Clear();
    m_resp->Clear();
}

bool TVUVuTEFDClass::requisicaoResposta()
{
    LerRespostaRequisicao();
    const bool aprovada = m_resp->GetTransacaoAprovada();
    processarEFinalizarResposta();
    return aprovada;
}

void TVUVuTEFDClass::processarEFinalizarResposta()
{
    try {
        ProcessarResposta();
    } catch (...) {
        FinalizarResposta(true);
        throw;
    }
    FinalizarResposta(true);
}

// ---- the operations ------------------------------------------------------------------------------------------------

void TVUVuTEFDClass::ATV()
{
    IniciarRequisicao(QStringLiteral("ATV"));
    FinalizarRequisicao();
}

bool TVUVuTEFDClass::ADM()
{
    IniciarRequisicao(QStringLiteral("ADM"));
    AdicionarIdentificacao();
    FinalizarRequisicao();
    return requisicaoResposta();
}

bool TVUVuTEFDClass::CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado, int Moeda)
{
    VerificarTransacaoPagamento(Valor);
    IniciarRequisicao(QStringLiteral("CRT"));
    m_req.SetDocumentoVinculado(DocumentoVinculado);
    m_req.SetValorTotal(Valor);
    m_req.SetMoeda(Moeda);
    AdicionarIdentificacao();
    FinalizarRequisicao();
    return ProcessarRespostaPagamento(IndiceECF, Valor);
}

bool TVUVuTEFDClass::CHQ(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado,
                         const TVUVuTEFDCheque& Cheque)
{
    VerificarTransacaoPagamento(Valor);
    IniciarRequisicao(QStringLiteral("CHQ"));
    m_req.SetDocumentoVinculado(DocumentoVinculado);
    m_req.SetValorTotal(Valor);
    m_req.SetCMC7(Cheque.CMC7);
    if (Cheque.TipoPessoa != QLatin1Char(' '))
        m_req.SetTipoPessoa(Cheque.TipoPessoa);
    m_req.SetDocumentoPessoa(Cheque.DocumentoPessoa);
    m_req.SetDataCheque(Cheque.DataCheque);
    m_req.SetBanco(Cheque.Banco);
    m_req.SetAgencia(Cheque.Agencia);
    m_req.SetAgenciaDC(Cheque.AgenciaDC);
    m_req.SetConta(Cheque.Conta);
    m_req.SetContaDC(Cheque.ContaDC);
    m_req.SetCheque(Cheque.Cheque);
    m_req.SetChequeDC(Cheque.ChequeDC);
    m_req.SetMoeda(0);
    AdicionarIdentificacao();
    FinalizarRequisicao();
    LerRespostaRequisicao();
    if (m_resp->QtdLinhasComprovante == 0 && m_resp->StatusTransacao == QLatin1String("0"))
        ProcessarResposta();
    return ProcessarRespostaPagamento(IndiceECF, Valor);
}

bool TVUVuTEFDClass::CNC()
{
    const std::unique_ptr<TVUVuTEFDResp> c = CriarResposta(m_tipo);
    c->Assign(*m_resp);
    IniciarRequisicao(QStringLiteral("CNC"));
    m_req.SetDocumentoVinculado(c->DocumentoVinculado);
    m_req.SetValorTotal(c->ValorTotal);
    m_req.SetCMC7(c->CMC7);
    if (c->TipoPessoa != QLatin1Char(' '))
        m_req.SetTipoPessoa(c->TipoPessoa);
    m_req.SetDocumentoPessoa(c->DocumentoPessoa);
    m_req.SetDataCheque(c->DataCheque);
    m_req.SetRede(c->Rede);
    m_req.SetNSU(c->NSU);
    m_req.SetDataHoraTransacaoComprovante(c->DataHoraTransacaoComprovante);
    m_req.SetCodigoAutorizacaoTransacao(c->CodigoAutorizacaoTransacao);
    m_req.SetBanco(c->Banco);
    m_req.SetAgencia(c->Agencia);
    m_req.SetAgenciaDC(c->AgenciaDC);
    m_req.SetConta(c->Conta);
    m_req.SetContaDC(c->ContaDC);
    m_req.SetCheque(c->Cheque);
    m_req.SetChequeDC(c->ChequeDC);
    m_req.SetMoeda(c->Moeda);
    AdicionarIdentificacao();
    FinalizarRequisicao();
    return requisicaoResposta();
}

bool TVUVuTEFDClass::CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
                         const QString& CodigoAutorizacaoTransacao)
{
    const QString rede = Rede, nsu = NSU, autorizacao = CodigoAutorizacaoTransacao;
    IniciarRequisicao(QStringLiteral("CNC"));
    m_req.SetValorTotal(Valor);
    m_req.SetRede(rede);
    m_req.SetNSU(nsu);
    m_req.SetDataHoraTransacaoComprovante(DataHoraTransacao);
    if (!autorizacao.isEmpty())
        m_req.SetCodigoAutorizacaoTransacao(autorizacao);
    AdicionarIdentificacao();
    FinalizarRequisicao();
    return requisicaoResposta();
}

bool TVUVuTEFDClass::PRE(double Valor, const QString& DocumentoVinculado, int Moeda)
{
    const QString documento = DocumentoVinculado;
    IniciarRequisicao(QStringLiteral("PRE"));
    m_req.SetDocumentoVinculado(documento);
    m_req.SetValorTotal(Valor);
    m_req.SetMoeda(Moeda);
    AdicionarIdentificacao();
    FinalizarRequisicao();
    return requisicaoResposta();
}

bool TVUVuTEFDClass::CDP(const QString& EntidadeCliente, QString& Resposta)
{
    IniciarRequisicao(QStringLiteral("CDP"));
    m_req.GravaInformacao(6, 0, EntidadeCliente);
    AdicionarIdentificacao();
    FinalizarRequisicao();
    LerRespostaRequisicao();
    Resposta = m_resp->DocumentoPessoa;
    const bool aprovada = m_resp->GetTransacaoAprovada();
    FinalizarResposta(true);
    return aprovada;
}

void TVUVuTEFDClass::CNF()
{
    // Copies: the request about to start clears the answer these come from.
    const QString rede = m_resp->Rede, nsu = m_resp->NSU, fim = m_resp->Finalizacao,
                  documento = m_resp->DocumentoVinculado;
    CNF(rede, nsu, fim, documento);
}

void TVUVuTEFDClass::CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao,
                         const QString& DocumentoVinculado)
{
    finalizacao(QStringLiteral("CNF"), Rede, NSU, Finalizacao, DocumentoVinculado);
}

void TVUVuTEFDClass::finalizacao(const QString& Header, QString Rede, QString NSU, QString Finalizacao,
                                 QString DocumentoVinculado)
{
    // Taken by value: the request about to start clears the answer they may come from.
    IniciarRequisicao(Header);
    m_req.SetDocumentoVinculado(DocumentoVinculado);
    m_req.SetRede(Rede);
    m_req.SetNSU(NSU);
    m_req.SetFinalizacao(Finalizacao);
    FinalizarRequisicao();
}

void TVUVuTEFDClass::NCN()
{
    const QString rede = m_resp->Rede, nsu = m_resp->NSU, fim = m_resp->Finalizacao,
                  documento = m_resp->DocumentoVinculado;
    NCN(rede, nsu, fim, m_resp->ValorTotal, documento);
}

void TVUVuTEFDClass::NCN(const QString& Rede, const QString& NSU, const QString& Finalizacao, double Valor,
                         const QString& DocumentoVinculado)
{
    const QString rede = Rede, nsu = NSU;
    finalizacao(QStringLiteral("NCN"), Rede, NSU, Finalizacao, DocumentoVinculado);
    if (m_tipo == gpTefAuttar)
        return;
    QString detalhes;
    if (!rede.isEmpty())
        detalhes += QStringLiteral("Rede: ") + rede + QStringLiteral("\r\n");
    if (!nsu.isEmpty())
        detalhes += QStringLiteral("NSU: ") + nsu + QStringLiteral("\r\n");
    if (Valor != 0)
        detalhes += QStringLiteral("Valor: ") + valor(Valor);
    m_owner.DoExibeMsg(opmOK, QStringLiteral("Última Transação TEF foi cancelada")
                                  + (detalhes.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + detalhes));
}

void TVUVuTEFDClass::ExibirMensagemPinPad(const QString&)
{
    throw EVUVuTEFDErro(QStringLiteral("ExibirMensagemPinPad não disponível para: ") + m_nome);
}

// ---- answers of payments, vouchers, backups ------------------------------------------------------------------------

void TVUVuTEFDClass::VerificarTransacaoPagamento(double Valor)
{
    TVUVuTEFDRespostasPendentes& p = m_owner.RespostasPendentes();
    const double v = ArredondarCentavos(Valor);
    if (v <= 0)
        throw EVUVuTEFDErro(QStringLiteral("Valor inválido"));
    const QChar e = m_owner.EstadoECF();
    if (e != QLatin1Char('N') && e != QLatin1Char('P') && e != QLatin1Char('V'))
        throw EVUVuTEFDErro(QStringLiteral("ECF deve estar em Estado de \"Venda\", \"Pagamento\" ou \"Não Fiscal\""));
    p.SaldoAPagar = m_owner.InfoECFAsDouble(ineSubTotal, -98787158) - m_owner.InfoECFAsDouble(ineTotalAPagar, 0);
    const double saldo = p.SaldoRestante();
    if (m_owner.TrocoMaximo > 0) {
        if (v - (saldo + m_owner.TrocoMaximo) > 0.01 + 1e-9)
            throw EVUVuTEFDErro(QStringLiteral("Operação TEF permite Troco Máximo de R$ ") + valor(m_owner.TrocoMaximo));
    } else if (v > saldo) {
        throw EVUVuTEFDErro(QStringLiteral("Operação TEF deve ser limitada ao Saldo restante a Pagar"));
    }
    const int maximo = m_owner.NumeroMaximoCartoes;
    const QString limite = QStringLiteral("Multiplos Cartões Limitado a %1 operações.").arg(maximo);
    if (m_owner.MultiplosCartoes && maximo > 0 && p.Count() >= maximo)
        throw EVUVuTEFDErro(limite);
    if (RespostaDeArquivo() && m_owner.MultiplosCartoes && maximo > 0 && v != saldo && maximo - p.Count() <= 1)
        throw EVUVuTEFDErro(limite + QStringLiteral("\r\nEsta Operação TEF deve ser igual ao Saldo a Pagar"));
}

bool TVUVuTEFDClass::pagamentoSemArquivo(const QString& IndiceECF, double Valor)
{
    TVUVuTEFDRespostasPendentes& p = m_owner.RespostasPendentes();
    m_resp->SetIndiceFPG_ECF(IndiceECF);
    CopiarResposta();
    m_resp->ViaClienteReduzida = m_owner.ImprimirViaClienteReduzida;
    TVUVuTEFDResp* copia = p.Add(m_resp->Clonar());
    if (m_owner.AutoEfetuarPagamento && !efetuarPagamentoECF(*copia, IndiceECF, Valor, false)) {
        // Undone: the sale must not count this card as paid.
        m_owner.CancelarTransacoesPendentes();
        return false;
    }
    if (p.SaldoRestante() <= 0 && m_owner.AutoFinalizarCupom) {
        m_owner.FinalizarCupom(false);
        m_owner.ImprimirTransacoesPendentes();
    }
    return true;
}

bool TVUVuTEFDClass::aguardarArquivoSemLimite(const QString& Arquivo, bool& interromper)
{
    QElapsedTimer inicio;
    inicio.start();
    m_emAndamento = true;
    const auto terminar = [&] {
        m_emAndamento = false;
        if (m_owner.OnAguardaResp)
            m_owner.OnAguardaResp(QString(), -1, interromper);
    };
    try {
        do {
            m_owner.Dormir();
            if (m_owner.OnAguardaResp)
                m_owner.OnAguardaResp(QString(), int(inicio.elapsed() / 1000), interromper);
        } while (!QFile::exists(Arquivo) && !interromper);
    } catch (...) {
        terminar();
        throw;
    }
    terminar();
    return QFile::exists(Arquivo);
}

bool TVUVuTEFDClass::imprimirComprovantesGerencial(const QStringList& Linhas, int MensagemSegundos)
{
    CopiarResposta();
    const bool mensagem = MensagemSegundos >= 0;
    if (mensagem)
        m_owner.BloquearMouseTeclado(true);
    bool impresso = false;
    try {
        for (bool repeticao = false;; repeticao = true) {
            try {
                if (repeticao) {
                    const QChar e = m_owner.EstadoECF();
                    if (e == QLatin1Char('C'))
                        m_owner.ComandarECF(opeFechaVinculado);
                    else if (e == QLatin1Char('G') || e == QLatin1Char('R'))
                        m_owner.ComandarECF(opeFechaGerencial);
                    else if (e == QLatin1Char('P') || e == QLatin1Char('V'))
                        m_owner.ComandarECF(opeCancelaCupom);
                    if (m_owner.EstadoECF() != QLatin1Char('L'))
                        throw EVUVuTEFDECF(QStringLiteral("ECF não está LIVRE"));
                }
                QElapsedTimer exibida;
                exibida.start();
                if (mensagem)
                    m_owner.DoExibeMsg(opmExibirMsgOperador, QStringLiteral("IMPRIMINDO..."));
                if (!Linhas.isEmpty()) {
                    m_owner.ComandarECF(opeAbreGerencial);
                    m_owner.ECFImprimeVia(trGerencial, 1, Linhas);
                    m_owner.ComandarECF(opeFechaGerencial);
                    impresso = true;
                }
                if (mensagem) {
                    while (impresso && exibida.elapsed() / 1000 < MensagemSegundos)
                        m_owner.Dormir();
                    m_owner.DoExibeMsg(opmRemoverMsgOperador, QString());
                }
            } catch (const EVUVuTEFDECF&) {
                impresso = false;
            }
            if (impresso
                || m_owner.DoExibeMsg(opmYesNo, QStringLiteral("Impressora não responde\r\nDeseja imprimir novamente ?"))
                       != kTEFSim)
                break;
        }
    } catch (...) {
        if (mensagem)
            m_owner.BloquearMouseTeclado(false);
        throw;
    }
    if (mensagem)
        m_owner.BloquearMouseTeclado(false);
    return impresso;
}

bool TVUVuTEFDClass::efetuarPagamentoECF(TVUVuTEFDResp& Copia, const QString& IndiceECF, double Valor,
                                         bool ContarCheque)
{
    TVUVuTEFDRespostasPendentes& p = m_owner.RespostasPendentes();
    for (;;) {
        const bool bloqueado = m_owner.BloqueioAtivo();
        try {
            m_owner.BloquearMouseTeclado(true);
            m_owner.ECFPagamento(IndiceECF, Valor);
            p.SaldoAPagar = ArredondarCentavos(p.SaldoAPagar - Valor);
            const bool gerencial = ContarCheque && Copia.Header == QLatin1String("CHQ") && m_owner.CHQEmGerencial;
            Copia.SetOrdemPagamento(gerencial ? 999 : p.Count() + 1);
            if (!bloqueado)
                m_owner.BloquearMouseTeclado(false);
            return true;
        } catch (const EVUVuTEFDECF&) {
            if (!bloqueado)
                m_owner.BloquearMouseTeclado(false);
            if (!tentarNovamente(QStringLiteral("Erro na impressão.\r\nDeseja tentar novamente ?"))) {
                try {
                    m_owner.ComandarECF(opeCancelaCupom);
                } catch (...) {
                }
                return false;
            }
        }
    }
}

bool TVUVuTEFDClass::ProcessarRespostaPagamento(const QString& IndiceECF, double Valor)
{
    LerRespostaRequisicao();
    TVUVuTEFDRespostasPendentes& p = m_owner.RespostasPendentes();
    GravaLog(m_nome + QStringLiteral(" ProcessarRespostaPagamento: ") + m_req.Header + QStringLiteral(" - ")
             + QString::number(m_req.ID) + QStringLiteral(" Indice: ") + IndiceECF + QStringLiteral(" Valor:")
             + valor(Valor));
    const bool aprovada = m_resp->GetTransacaoAprovada();
    const double saldoAntes = p.SaldoRestante();
    if (aprovada) {
        m_resp->SetIndiceFPG_ECF(IndiceECF);
        CopiarResposta();
        m_resp->ArqRespPendente = m_arqResp;
        m_resp->ViaClienteReduzida = m_owner.ImprimirViaClienteReduzida;
        TVUVuTEFDResp* copia = p.Add(m_resp->Clonar());
        if (m_owner.AutoEfetuarPagamento && !efetuarPagamentoECF(*copia, IndiceECF, Valor, true)) {
            // Undone: the sale must not count this card as paid.
            m_owner.CancelarTransacoesPendentes();
            return false;
        }
        // The client's answer file stays until the transaction is confirmed or the next request starts.
        FinalizarResposta(false);
        if (m_owner.AutoFinalizarCupom && p.SaldoRestante() <= 0) {
            m_owner.FinalizarCupom(false);
            m_owner.ImprimirTransacoesPendentes();
        }
        return aprovada;
    }
    processarEFinalizarResposta();
    if (Valor >= saldoAntes && p.Count() > 0
        && m_owner.DoExibeMsg(opmYesNo,
                              QStringLiteral("Gostaria de continuar a transação com outra(s) forma(s) de pagamento ?"))
               != kTEFSim) {
        // The cards already approved are undone also when the printer refuses to cancel the coupon.
        try {
            m_owner.ComandarECF(opeCancelaCupom);
        } catch (const EVUVuTEFDECF&) {
        }
        m_owner.CancelarTransacoesPendentes();
    }
    return aprovada;
}

void TVUVuTEFDClass::ProcessarResposta()
{
    VerificarIniciouRequisicao();
    GravaLog(m_nome + QStringLiteral(" ProcessarResposta: ") + m_req.Header);
    m_owner.SetEstadoResp(respProcessando);
    if (m_resp->QtdLinhasComprovante > 0) {
        // Printed and confirmed on its own: the cards already pending in the sale stay pending.
        TVUVuTEFDRespostasPendentes impressa;
        impressa.Add(m_resp->Clonar());
        ImprimirRelatorio();
        if (m_owner.OnDepoisConfirmarTransacoes)
            m_owner.OnDepoisConfirmarTransacoes(impressa);
    } else if (!m_resp->TextoEspecialOperador.isEmpty()) {
        m_owner.DoExibeMsg(opmOK, m_resp->TextoEspecialOperador);
    }
}

void TVUVuTEFDClass::ImprimirRelatorio()
{
    if (m_resp->QtdLinhasComprovante <= 0)
        return;
    VerificarIniciouRequisicao();
    GravaLog(m_nome + QStringLiteral(" ImprimirRelatorio: ") + m_req.Header);
    if (SalvarArquivoBackup)
        CopiarResposta();
    m_owner.BloquearMouseTeclado(true);
    bool impresso = false;
    for (;;) {
        bool operador = false, cliente = false;
        try {
            const QChar e = m_owner.EstadoECF();
            if (e == QLatin1Char('C'))
                m_owner.ComandarECF(opeFechaVinculado);
            else if (e == QLatin1Char('G') || e == QLatin1Char('R'))
                m_owner.ComandarECF(opeFechaGerencial);
            else if (e == QLatin1Char('N') || e == QLatin1Char('P') || e == QLatin1Char('V'))
                m_owner.ComandarECF(opeCancelaCupom);
            if (e != QLatin1Char('L') && m_owner.EstadoECF() != QLatin1Char('L'))
                throw EVUVuTEFDECF(QStringLiteral("ECF não está LIVRE"));
            QElapsedTimer inicio;
            inicio.start();
            if (!m_resp->TextoEspecialOperador.isEmpty()) {
                m_owner.DoExibeMsg(opmExibirMsgOperador, m_resp->TextoEspecialOperador);
                operador = true;
            }
            if (!m_resp->TextoEspecialCliente.isEmpty()) {
                m_owner.DoExibeMsg(opmExibirMsgCliente, m_resp->TextoEspecialCliente);
                cliente = true;
            }
            bool aberto = false;
            int ultima = 0;
            for (int via = 1; via <= NumVias(); ++via) {
                const QStringList& imagem = via == 1 ? m_resp->ImagemComprovante1aVia : m_resp->ImagemComprovante2aVia;
                if (imagem.isEmpty())
                    continue;
                if (!aberto) {
                    m_owner.ComandarECF(opeAbreGerencial);
                    aberto = true;
                } else {
                    m_owner.ComandarECF(opePulaLinhas);
                    m_owner.DoExibeMsg(opmDestaqueVia, QStringLiteral("Destaque a %1ª Via").arg(ultima));
                }
                m_owner.ECFImprimeVia(trGerencial, via, imagem);
                ultima = via;
            }
            if (aberto)
                m_owner.ComandarECF(opeFechaGerencial);
            impresso = true;
            if (operador || cliente) {
                while (inicio.elapsed() / 1000 <= 4)
                    m_owner.Dormir();
                m_owner.DoExibeMsg(opmRemoverMsgOperador, {});
                m_owner.DoExibeMsg(opmRemoverMsgCliente, {});
            }
            break;
        } catch (const EVUVuTEFDECF&) {
            if (operador || cliente) {
                m_owner.DoExibeMsg(opmRemoverMsgOperador, {});
                m_owner.DoExibeMsg(opmRemoverMsgCliente, {});
            }
            if (!tentarNovamente(QStringLiteral("Erro na impressão.\r\nDeseja tentar novamente ?")))
                break;
        }
    }
    // The backup goes only once its transaction was confirmed (printed) or undone (not printed).
    const QString backup = m_resp->ArqBackup;
    const bool confirmar = m_resp->Confirmar;
    while (existe(backup)) {
        if (confirmar) {
            try {
                impresso ? CNF() : NCN();
            } catch (const std::exception&) {
                if (tentarNovamente(impresso ? QStringLiteral("Não foi possível confirmar a Transação TEF.\r\nDeseja tentar novamente ?")
                                             : QStringLiteral("Não foi possível desfazer a Transação TEF.\r\nDeseja tentar novamente ?")))
                    continue;
                break;
            }
        }
        QFile::remove(backup);
        if (existe(backup) && !tentarNovamente(QStringLiteral("Erro ao apagar o arquivo:\r\n") + backup
                                               + QStringLiteral("\r\nDeseja tentar novamente ?")))
            break;
    }
    m_owner.BloquearMouseTeclado(false);
    if (!impresso)
        throw EVUVuTEFDECF(QStringLiteral("Impressão de Relatório Falhou"));
}

QString TVUVuTEFDClass::CopiarResposta()
{
    const QDir pasta(m_owner.PathBackup());
    QString arquivo;
    for (int n = 1; n <= 999; ++n) {
        arquivo = pasta.filePath(QStringLiteral("VUVu_%1_%2.tef").arg(m_nome).arg(n, 3, 10, QLatin1Char('0')));
        if (!QFile::exists(arquivo))
            break;
    }
    GravaLog(m_nome + QStringLiteral(" CopiarResposta: ") + m_resp->Header + QStringLiteral(" - ")
             + QString::number(m_resp->ID) + QStringLiteral(" Arq: ") + arquivo);
    m_resp->Conteudo.GravarArquivo(arquivo, true, true);
    m_resp->SetArqBackup(arquivo);
    return arquivo;
}

void TVUVuTEFDClass::ConfirmarTransacoesAnteriores()
{
    GravaLog(QStringLiteral("ConfirmarTransacoesAnteriores"));
    TVUVuTEFDRespostasPendentes& p = m_owner.RespostasPendentes();
    for (int i = 0; i < p.Count(); ++i) {
        TVUVuTEFDResp& r = *p[i];
        if (r.CNFEnviado || r.TipoGP != m_tipo || !TransacaoEPagamento(r.Header))
            continue;
        CNF(r.Rede, r.NSU, r.Finalizacao, r.DocumentoVinculado);
        r.SetCNFEnviado(true);
        if (!r.ArqBackup.isEmpty())
            r.Conteudo.GravarArquivo(r.ArqBackup, true, true);
        ApagarArquivoTEF(r.ArqRespPendente);
    }
}

void TVUVuTEFDClass::VerificarTransacoesPendentesClass(bool AguardarEstadoECF)
{
    if (AguardarEstadoECF) {
        QChar e = QLatin1Char('O');
        try {
            e = m_owner.EstadoECF();
        } catch (const std::exception&) {
        }
        m_owner.SetGPAtual(m_tipo);
        if (!QStringLiteral("NOPV").contains(e)) {
            ConfirmarEReimprimirTransacoesPendentes();
            return;
        }
    }
    CancelarTransacoesPendentesClass();
}

void TVUVuTEFDClass::ConfirmarEReimprimirTransacoesPendentes()
{
    TVUVuTEFDRespostasPendentes& p = m_owner.RespostasPendentes();
    p.Clear();
    const QStringList arquivos = ArquivosBackup();
    QString nsus;
    bool confirmou = false;
    for (const QString& arquivo : arquivos) {
        for (;;) {
            if (!QFile::exists(arquivo))
                break;
            std::unique_ptr<TVUVuTEFDResp> copia;
            try {
                m_resp->LeArquivo(arquivo);
                copia = m_resp->Clonar();
                CNF();
            } catch (const std::exception&) {
                if (tentarNovamente(QStringLiteral("Não foi possível confirmar a Transação TEF.\r\nDeseja tentar novamente ?")))
                    continue;
                break;  // the backup stays: the next start confirms it
            }
            if (!copia->NSU.trimmed().isEmpty())
                nsus += QStringLiteral("NSU: ") + copia->NSU.trimmed() + QStringLiteral("\r\n");
            p.Add(std::move(copia));
            confirmou = true;
            QFile::remove(arquivo);
            break;
        }
    }
    if (p.Count() > 0 && m_owner.OnDepoisConfirmarTransacoes)
        m_owner.OnDepoisConfirmarTransacoes(p);
    p.Clear();
    if (confirmou)
        m_owner.DoExibeMsg(opmOK, QStringLiteral("Transação TEF efetuada.\r\nFavor reimprimir último Cupom.\r\n%1\r\n"
                                                 "(Para Cielo utilizar os 6 últimos dígitos.)")
                                      .arg(nsus));
}

QStringList TVUVuTEFDClass::ArquivosBackupParaDesfazer()
{
    const QStringList arquivos = ArquivosBackup();
    // Undone first: what was never confirmed (and cancellations, administrative answers), the newest first;
    // confirmed payments last, when nothing else can go wrong before their cancellation.
    QStringList frente, atras;
    for (int i = int(arquivos.size()) - 1; i >= 0; --i) {
        bool antes = true;
        try {
            m_resp->LeArquivo(arquivos[i]);
            antes = m_resp->Header == QLatin1String("CNC") || m_resp->Header == QLatin1String("ADM")
                    || !m_resp->CNFEnviado;
        } catch (const std::exception&) {
        }
        if (antes)
            frente << arquivos[i];
        else
            atras.prepend(arquivos[i]);
    }
    return frente + atras;
}

void TVUVuTEFDClass::CancelarTransacoesPendentesClass()
{
    GravaLog(m_nome + QStringLiteral(" CancelarTransacoesPendentesClass "));
    QStringList lista = ArquivosBackupParaDesfazer();
    if (existe(m_arqResp))
        lista << m_arqResp;

    TVUVuTEFDRespostasPendentes coletadas;
    for (const QString& arquivo : lista) {
        for (;;) {
            if (!QFile::exists(arquivo))
                break;
            try {
                m_resp->LeArquivo(arquivo);
                const bool porRede = RespostaDeArquivo() || m_tipo == gpVeSPague;
                bool duplicada = false;
                for (int i = 0; i < coletadas.Count() && !duplicada; ++i) {
                    const TVUVuTEFDResp& c = *coletadas[i];
                    duplicada = porRede ? c.Rede == m_resp->Rede && c.NSU == m_resp->NSU
                                              && c.Finalizacao == m_resp->Finalizacao
                                              && c.ValorTotal == m_resp->ValorTotal
                                        : c.DocumentoVinculado == m_resp->DocumentoVinculado;
                }
                if (duplicada) {
                    if (!porRede)
                        coletadas.Add(m_resp->Clonar());
                    ApagarArquivoTEF(arquivo);
                    break;
                }
                std::unique_ptr<TVUVuTEFDResp> copia = m_resp->Clonar();
                if (m_owner.OnAntesCancelarTransacao) {
                    try {
                        m_owner.OnAntesCancelarTransacao(*copia);
                    } catch (...) {
                    }
                }
                if (copia->CNFEnviado && copia->Header != QLatin1String("CHQ")) {
                    if (!CNC()) {
                        if (tentarNovamente(QStringLiteral("Não foi possível Cancelar a Transação TEF.\r\nDeseja tentar novamente ?")))
                            continue;
                        break;  // not cancelled: the backup stays, so the next start tries again
                    } else {
                        coletadas.Add(std::move(copia));
                    }
                } else {
                    NCN();
                    coletadas.Add(std::move(copia));
                }
                ApagarArquivoTEF(arquivo);
                break;
            } catch (const std::exception&) {
                if (tentarNovamente(QStringLiteral("Não foi possível desfazer a Transação TEF.\r\nDeseja tentar novamente ?")))
                    continue;
                break;  // the backup stays: the next start undoes it
            }
        }
    }
    if (m_owner.OnDepoisCancelarTransacoes)
        m_owner.OnDepoisCancelarTransacoes(coletadas);
    if (m_tipo == gpTefAuttar && coletadas.Count() > 0)
        m_owner.DoExibeMsg(opmOK, QStringLiteral("Transação TEF não Efetuada Reter o Cupom Fiscal!"));
}

// ---- file-exchange driver --------------------------------------------------------------------------------------------

TVUVuTEFDClassTXT::TVUVuTEFDClassTXT(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo, const QString& Nome)
    : TVUVuTEFDClass(Owner, Tipo, Nome)
{
    SetResp(std::make_unique<TVUVuTEFDRespTXT>());
}

} // namespace tavoren
