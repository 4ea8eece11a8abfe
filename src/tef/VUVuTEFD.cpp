#include "VUVuTEFD.h"

#include "framework/data/FormatoNumero.h"
#include "framework/data/NumeroCartao.h"
#include "framework/data/PastaPrograma.h"
#include "platform/FileUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>


namespace tavoren {

namespace {

template <size_t N>
QString nome(const char* const (&nomes)[N], int i)
{
    return i >= 0 && size_t(i) < N ? QLatin1String(nomes[i]) : QString::number(i);
}

QString valor(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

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

// ---- requests and answers --------------------------------------------------------------------------------------

void TVUVuTEFDReq::GravaInformacao(int Identificacao, int Sequencia, const QString& Texto)
{
    m_campos.insert({Identificacao, Sequencia}, Texto);
}

QString TVUVuTEFDReq::LeInformacao(int Identificacao, int Sequencia) const
{
    return m_campos.value({Identificacao, Sequencia});
}

void TVUVuTEFDResp::GravaInformacao(int Identificacao, int Sequencia, const QString& Texto)
{
    m_campos.insert({Identificacao, Sequencia}, Texto);
}

QString TVUVuTEFDResp::LeInformacao(int Identificacao, int Sequencia) const
{
    return m_campos.value({Identificacao, Sequencia});
}

TVUVuTEFDResp* TVUVuTEFDRespostasPendentes::Add(std::unique_ptr<TVUVuTEFDResp> Resp)
{
    m_itens.push_back(std::move(Resp));
    return m_itens.back().get();
}

// ---- clients ---------------------------------------------------------------------------------------------------

TVUVuTEFDClass::TVUVuTEFDClass(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo, const QString& Nome)
    : m_owner(Owner), m_tipo(Tipo), m_nome(Nome)
{
}

void TVUVuTEFDClass::Inicializar()
{
    // The client program or library comes with the TEF clients; until then there is nothing pending to recover.
    m_inicializado = true;
    m_owner.GravaLog(m_nome + QStringLiteral(" Inicializado"));
}

void TVUVuTEFDClass::DesInicializar()
{
    m_inicializado = false;
    m_owner.GravaLog(m_nome + QStringLiteral(" DesInicializado"));
}

TVUVuTEFDCliSiTef::TVUVuTEFDCliSiTef(TVUVuTEFD& Owner) : TVUVuTEFDClass(Owner, gpCliSiTef, QStringLiteral("CliSiTef"))
{
}

// ---- component -------------------------------------------------------------------------------------------------

TVUVuTEFD::TVUVuTEFD(QObject* parent) : QObject(parent), TEFCliSiTef(*this) {}

TVUVuTEFD::~TVUVuTEFD() = default;

std::vector<TVUVuTEFDClass*> TVUVuTEFD::clientes()
{
    return {&TEFCliSiTef};
}

QString TVUVuTEFD::PathBackup() const
{
    return m_pathBackup.isEmpty() ? ArquivoPastaPrograma(QStringLiteral("TEF")) : m_pathBackup;
}

void TVUVuTEFD::SetPathBackup(const QString& Valor)
{
    if (TVUVuTEFDClass* t = TEF(); t && t->Inicializado())
        throw EVUVuTEFDErro(QStringLiteral("PathBackup não pode ser modificado com o VUVuTEFD Inicializado"));
    QString v = Valor.trimmed();
    while (v.size() > 1 && (v.endsWith(QLatin1Char('\\')) || v.endsWith(QLatin1Char('/'))))
        v.chop(1);
    m_pathBackup = v;
}

void TVUVuTEFD::SetArqLOG(const QString& Valor)
{
    for (TVUVuTEFDClass* c : clientes())
        if (c->ArqLOG == m_arqLog)
            c->ArqLOG = Valor;
    m_arqLog = Valor;
}

void TVUVuTEFD::SetGPAtual(TVUVuTEFDTipo Tipo)
{
    if (Tipo != gpNenhum)
        m_gpAtual = Tipo;
}

TVUVuTEFDClass* TVUVuTEFD::TEF() const
{
    return m_gpAtual == gpCliSiTef ? const_cast<TVUVuTEFDCliSiTef*>(&TEFCliSiTef) : nullptr;
}

bool TVUVuTEFD::Inicializado(TVUVuTEFDTipo Tipo)
{
    SetGPAtual(Tipo);
    const TVUVuTEFDClass* t = TEF();
    return t && t->Inicializado();
}

void TVUVuTEFD::verificarEventos(TVUVuTEFDTipo Tipo) const
{
    auto falta = [](const char* evento) {
        throw EVUVuTEFDErro(QStringLiteral("Evento \"%1\" não programado").arg(QLatin1String(evento)));
    };
    if (!OnExibeMsg)
        falta("OnExibeMsg");
    if (!OnComandaECF)
        falta("OnComandaECF");
    if (Tipo == gpCliSiTef && !OnAguardaResp)
        falta("OnAguardaResp");
    if (!OnComandaECFAbreVinculado)
        falta("OnComandaECFAbreVinculado");
    if (!OnComandaECFImprimeVia)
        falta("OnComandaECFImprimeVia");
    if (!OnInfoECF)
        falta("OnInfoECF");
}

void TVUVuTEFD::Inicializar(TVUVuTEFDTipo Tipo)
{
    verificarEventos(Tipo);
    const QString pasta = PathBackup();
    QDir().mkpath(pasta);
    if (!QDir(pasta).exists())
        throw EVUVuTEFDErro(QStringLiteral("Diretório de Backup não existente:\r\n") + pasta);
    if (Tipo != gpNenhum) {
        SetGPAtual(Tipo);
        TVUVuTEFDClass* t = TEF();
        if (!t)
            throw EVUVuTEFDErro(QStringLiteral("Cliente TEF não disponível"));
        try {
            t->Inicializar();
            t->Habilitado = true;
        } catch (...) {
            t->DesInicializar();
            throw;
        }
        return;
    }
    QString falhas;
    for (TVUVuTEFDClass* c : clientes()) {
        if (!c->Habilitado)
            continue;
        try {
            c->Inicializar();
        } catch (const std::exception& e) {
            c->DesInicializar();
            falhas += QString::fromStdString(e.what()) + QStringLiteral("\r\n");
        }
    }
    if (!falhas.isEmpty())
        throw EVUVuTEFDErro(falhas);
}

void TVUVuTEFD::DesInicializar(TVUVuTEFDTipo Tipo)
{
    if (Tipo != gpNenhum) {
        SetGPAtual(Tipo);
        if (TVUVuTEFDClass* t = TEF())
            t->DesInicializar();
        return;
    }
    for (TVUVuTEFDClass* c : clientes())
        if (c->Habilitado)
            c->DesInicializar();
}

void TVUVuTEFD::BloquearMouseTeclado(bool Bloqueia)
{
    m_bloqueio = Bloqueia;
    GravaLog(QStringLiteral("BloquearMouseTeclado: ") + (Bloqueia ? QStringLiteral("SIM") : QStringLiteral("NAO")));
    bool tratado = false;
    if (OnBloqueiaMouseTeclado)
        OnBloqueiaMouseTeclado(Bloqueia, tratado);
    // Without a handler that took it, the screen that drives the component blocks itself (its handler); the
    // program never blocks the desktop's input.
}

void TVUVuTEFD::RestaurarFocoAplicacao()
{
    bool tratado = false;
    if (OnRestauraFocoAplicacao)
        OnRestauraFocoAplicacao(tratado);
}

void TVUVuTEFD::CancelarTransacoesPendentes()
{
    for (int i = 0; i < m_pendentes.Count(); ++i)
        if (OnAntesCancelarTransacao)
            OnAntesCancelarTransacao(*m_pendentes[i]);
    if (m_pendentes.Count() > 0 && OnDepoisCancelarTransacoes)
        OnDepoisCancelarTransacoes(m_pendentes);
    m_pendentes.Clear();
}

void TVUVuTEFD::ConfirmarTransacoesPendentes(bool ApagarRespostasPendentes)
{
    if (m_pendentes.Count() > 0 && OnDepoisConfirmarTransacoes)
        OnDepoisConfirmarTransacoes(m_pendentes);
    if (ApagarRespostasPendentes)
        m_pendentes.Clear();
}

void TVUVuTEFD::ImprimirTransacoesPendentes()
{
    if (m_pendentes.Count() == 0)
        return;
    ComandarECF(opeAbreGerencial);
    for (int i = 0; i < m_pendentes.Count(); ++i) {
        const TVUVuTEFDResp& r = *m_pendentes[i];
        for (int via = 1; via <= NumVias; ++via) {
            ECFImprimeVia(trGerencial, via, r.ImagemComprovante);
            if (via < NumVias)
                DoExibeMsg(opmDestaqueVia, QStringLiteral("Destaque a %1ª via").arg(via));
        }
    }
    ComandarECF(opeFechaGerencial);
}

// ---- services for the clients ----------------------------------------------------------------------------------

int TVUVuTEFD::DoExibeMsg(TVUVuTEFDOperacaoMensagem Operacao, const QString& Mensagem)
{
    GravaLog(QStringLiteral("DoExibeMsg: Oper: ") + NomeOperacaoMensagem(Operacao) + QStringLiteral(" Mensagem: ")
             + Mensagem);
    if (Operacao == opmOK || Operacao == opmYesNo || Operacao == opmDestaqueVia)
        RestaurarFocoAplicacao();
    const bool bloqueado = m_bloqueio && (Operacao == opmOK || Operacao == opmYesNo);
    if (bloqueado)
        BloquearMouseTeclado(false);
    int resultado = 0;
    if (OnExibeMsg)
        OnExibeMsg(Operacao, Mensagem, resultado);
    if (bloqueado)
        BloquearMouseTeclado(true);
    return resultado;
}

int TVUVuTEFD::ComandarECF(TVUVuTEFDOperacaoECF Operacao)
{
    GravaLog(QStringLiteral("ComandarECF: Oper: ") + NomeOperacaoECF(Operacao));
    int retorno = -1;
    if (OnComandaECF)
        OnComandaECF(Operacao, m_resp, retorno);
    if (retorno > 0)
        return retorno;
    const QString erro = retorno < 0
                             ? QStringLiteral("Operação [%1] não tratada em \"OnComandaECF\"").arg(NomeOperacaoECF(Operacao))
                             : QStringLiteral("Erro ao executar Operação: [%1]").arg(NomeOperacaoECF(Operacao));
    GravaLog(erro);
    throw EVUVuTEFDECF(erro);
}

namespace {
void verificarRetorno(int retorno, const QString& naoTratado, const QString& erro)
{
    if (retorno < 0)
        throw EVUVuTEFDECF(naoTratado);
    if (retorno == 0)
        throw EVUVuTEFDECF(erro);
}
} // namespace

void TVUVuTEFD::ECFSubtotaliza(double DescAcre)
{
    GravaLog(QStringLiteral("ECFSubtotaliza: DescAcres: ") + valor(DescAcre));
    if (!OnComandaECFSubtotaliza) {
        ComandarECF(opeSubTotalizaCupom);
        return;
    }
    int retorno = -1;
    OnComandaECFSubtotaliza(DescAcre, retorno);
    verificarRetorno(retorno, QStringLiteral("\"OnComandaECFSubtotaliza\" não tratada"),
                     QStringLiteral("Erro ao executar \"OnComandaECFSubtotaliza\""));
    ComandarECF(opeImprimePagamentos);
}

void TVUVuTEFD::ECFPagamento(const QString& Indice, double Valor)
{
    GravaLog(QStringLiteral("ECFPagamento: Indice: ") + Indice + QStringLiteral(" Valor: ") + valor(Valor));
    int retorno = -1;
    if (OnComandaECFPagamento)
        OnComandaECFPagamento(Indice, Valor, retorno);
    verificarRetorno(retorno, QStringLiteral("\"OnComandaECFPagamento\" não tratada"),
                     QStringLiteral("Erro ao executar \"OnComandaECFPagamento\""));
}

void TVUVuTEFD::ECFAbreVinculado(const QString& COO, const QString& Indice, double Valor)
{
    GravaLog(QStringLiteral("ECFAbreVinculado: COO: ") + COO + QStringLiteral(" Indice: ") + Indice
             + QStringLiteral(" Valor: ") + valor(Valor));
    int retorno = -1;
    if (OnComandaECFAbreVinculado)
        OnComandaECFAbreVinculado(COO, Indice, Valor, retorno);
    verificarRetorno(retorno, QStringLiteral("\"OnComandaECFAbreVinculado\" não tratado"),
                     QStringLiteral("Erro ao executar \"OnComandaECFAbreVinculado\""));
}

int TVUVuTEFD::ECFImprimeVia(TVUVuTEFDTipoRelatorio TipoRelatorio, int Via, const QStringList& ImagemComprovante)
{
    GravaLog(QStringLiteral("ECFImprimeVia: ") + NomeTipoRelatorio(TipoRelatorio) + QStringLiteral(" Via: ")
             + QString::number(Via));
    int retorno = -1;
    if (OnComandaECFImprimeVia)
        OnComandaECFImprimeVia(TipoRelatorio, Via, ImagemComprovante, retorno);
    verificarRetorno(retorno, QStringLiteral("\"OnComandaECFImprimeVia\" não tratado"),
                     QStringLiteral("Erro ao executar \"OnComandaECFImprimeVia\""));
    return retorno;
}

QString TVUVuTEFD::InfoECF(TVUVuTEFDInfoECF Operacao)
{
    GravaLog(QStringLiteral("InfoECF: ") + NomeInfoECF(Operacao));
    QString retorno;
    while (retorno.isEmpty()) {
        try {
            if (OnInfoECF)
                OnInfoECF(Operacao, retorno);
            if (retorno.isEmpty())
                throw EVUVuTEFDECF(QStringLiteral("\"OnInfoECF\" não tratado"));
        } catch (const std::exception& e) {
            const QString mensagem = QString::fromStdString(e.what());
            GravaLog(QStringLiteral("InfoECF   Erro: ") + mensagem);
            if (DoExibeMsg(opmYesNo, QStringLiteral("Impressora não responde.\r\nDeseja continuar ?")) != 6)
                throw EVUVuTEFDECF(mensagem);
            retorno.clear();
        }
    }
    GravaLog(QStringLiteral("    Ret: ") + retorno);
    return retorno;
}

QChar TVUVuTEFD::EstadoECF()
{
    const QString r = InfoECF(ineEstadoECF);
    const QChar e = r.isEmpty() ? QChar(u' ') : r[0].toUpper();
    if (!QStringLiteral("LVPCRGNO").contains(e))
        throw EVUVuTEFDECF(QStringLiteral(
            "Retorno de \"OnInfoEcf( ineEstadoECF, Retorno )\" deve ser:\r\n\"L\" = Livre\r\n\"V\" = Venda de "
            "Itens\r\n\"P\" - Pagamento (ou SubTotal efetuado)\r\n\"C\" ou \"R\" - CDC ou Cupom Vinculado\r\n\"G\" ou "
            "\"R\" - Relatório Gerencial\r\n\"N\" - Recebimento Não Fiscal\r\n\"O\" - Outro"));
    return e;
}

bool TVUVuTEFD::AguardarResposta(const QString& Arquivo, int SegundosTimeOut)
{
    bool interromper = false;
    if (OnAguardaResp)
        OnAguardaResp(Arquivo, SegundosTimeOut, interromper);
    return interromper;
}

void TVUVuTEFD::FinalizarRequisicao(TVUVuTEFDReq& Req)
{
    if (OnAntesFinalizarRequisicao)
        OnAntesFinalizarRequisicao(Req);
}

void TVUVuTEFD::SetEstadoReq(TVUVuTEFDReqEstado Estado)
{
    if (Estado == m_estadoReq)
        return;
    m_estadoReq = Estado;
    if (OnMudaEstadoReq)
        OnMudaEstadoReq(Estado);
}

void TVUVuTEFD::SetEstadoResp(TVUVuTEFDRespEstado Estado)
{
    if (Estado == m_estadoResp)
        return;
    m_estadoResp = Estado;
    if (OnMudaEstadoResp)
        OnMudaEstadoResp(Estado);
}

void TVUVuTEFD::GravaLog(const QString& Linha)
{
    if (m_arqLog.isEmpty())
        return;
    // Card numbers never reach the file whole; the file is its owner's only.
    appendOwnerOnly(m_arqLog, (QDateTime::currentDateTime().toString(QStringLiteral("dd/MM hh:mm:ss:zzz - "))
                               + MascararCartoesTexto(Linha) + QStringLiteral("\r\n"))
                                  .toUtf8());
}

} // namespace tavoren
