#include "VUVuTEFDBanese.h"

#include "VUVuTEFCliSiTefComum.h"
#include "VUVuTEFD.h"
#include "VUVuTEFDArquivos.h"

#include "framework/data/FormatoNumero.h"

#include <QDir>
#include <QFile>
#include <QTime>

namespace tavoren {

TVUVuTEFDClienteArquivosProprios::TVUVuTEFDClienteArquivosProprios(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo,
                                                                   const QString& Nome, const QString& NomeCliente,
                                                                   std::unique_ptr<TVUVuTEFDResp> Resp,
                                                                   const char* Temp, const char* Req, const char* STS,
                                                                   const char* Resposta)
    : TVUVuTEFDClass(Owner, Tipo, Nome), m_nomeCliente(NomeCliente)
{
    SetResp(std::move(Resp));
    SetArqTemp(ArquivoPastaClientesTEF(Temp));
    SetArqReq(ArquivoPastaClientesTEF(Req));
    SetArqSTS(ArquivoPastaClientesTEF(STS));
    SetArqResp(ArquivoPastaClientesTEF(Resposta));
}

void TVUVuTEFDClienteArquivosProprios::iniciarOperacao()
{
    for (const QString& f : {ArqTemp(), ArqReq(), ArqSTS(), ArqResp()})
        ApagarArquivoTEF(f);
    if (RequisicaoEmAndamento())
        throw EVUVuTEFDErro(QStringLiteral("Requisição anterior não concluida"));
}

void TVUVuTEFDClienteArquivosProprios::entregarRequisicao()
{
    ApagarArquivoTEF(ArqReq());
    if (!QFile::rename(ArqTemp(), ArqReq()))
        throw EVUVuTEFArquivo(QStringLiteral("Erro ao renomear o arquivo:\r\n") + ArqTemp());
}

bool TVUVuTEFDClienteArquivosProprios::ProcessarRespostaPagamento(const QString& IndiceECF, double Valor)
{
    pagamentoSemArquivo(IndiceECF, Valor);
    return true;
}

bool TVUVuTEFDClienteArquivosProprios::ADM() { return ExecutarOperacao(QStringLiteral("ADM"), 0); }

bool TVUVuTEFDClienteArquivosProprios::CRT(double Valor, const QString& IndiceECF, const QString&, int)
{
    VerificarTransacaoPagamento(Valor);
    if (!ExecutarOperacao(QStringLiteral("CRT"), Valor))
        return false;
    ProcessarRespostaPagamento(IndiceECF, Valor);
    return true;
}

void TVUVuTEFDClienteArquivosProprios::NCN(const QString&, const QString& NSU, const QString&, double,
                                           const QString&)
{
    // Raising keeps the backup: the transaction is settled on the client and the next start asks again.
    CNC({}, NSU, {}, 0);
    throw EVUVuTEFDErro(QStringLiteral("Transação NSU %1 não desfeita: cancele no %2").arg(NSU, m_nomeCliente));
}

bool TVUVuTEFDClienteArquivosProprios::CNC() { return CNC(m_resp->Rede, m_resp->NSU, {}, m_resp->ValorTotal); }

bool TVUVuTEFDClienteArquivosProprios::CNC(const QString&, const QString& NSU, const QDateTime&, double,
                                           const QString&)
{
    m_owner.DoExibeMsg(opmOK, QStringLiteral("O %1 não cancela transações pela automação.\r\nCancele a transação "
                                             "NSU %2 no próprio %1.")
                                  .arg(m_nomeCliente, NSU));
    return false;
}

TVUVuTEFDBanese::TVUVuTEFDBanese(TVUVuTEFD& Owner)
    : TVUVuTEFDClienteArquivosProprios(Owner, gpBanese, QStringLiteral("Banese"), QStringLiteral("CliBanese"),
                                       std::make_unique<TVUVuTEFDRespBanese>(), "bcard/req/pergunta.tmp",
                                       "bcard/req/pergunta.txt", "bcard/resp/status.txt", "bcard/resp/resposta.txt"),
      ArqRespMovBkp(ArquivoPastaClientesTEF("bcard/copiamovimento.txt")),
      m_arqRespBkp(ArquivoPastaClientesTEF("bcard/resposta.txt"))
{
}

void TVUVuTEFDBanese::AtivarGP()
{
    throw EVUVuTEFDErro(QStringLiteral("CliBanese não pode ser ativado localmente"));
}

bool TVUVuTEFDBanese::ExecutarOperacao(const QString& Operacao, double Valor)
{
    iniciarOperacao();
    const QString controle = QTime::currentTime().toString(QStringLiteral("HHmmss"));
    const bool adm = Operacao == QLatin1String("ADM");
    int opcao = -1;
    bool sucesso = false;
    if (adm) {
        if (!OnObtemInformacao)
            throw EVUVuTEFDErro(QStringLiteral("Evento \"OnObtemInformacao\" não programado"));
        OnObtemInformacao(opcao);
        sucesso = true;
        if (opcao == 1 && !QFile::exists(m_arqRespBkp)) {
            m_owner.DoExibeMsg(opmOK, QStringLiteral("Não existe arquivo de resposta para imprimir"));
            return false;
        }
        if (opcao == 2 || opcao == 3)
            sucesso = EnviarRequisicao(opcao, 0);
    } else if (Operacao == QLatin1String("CRT")) {
        sucesso = EnviarRequisicao(0, Valor);
    }
    if (!sucesso)
        return false;
    m_resp->Clear();
    if (adm && opcao >= 1 && opcao <= 3) {
        const QString origem = opcao == 3 ? ArqRespMovBkp : m_arqRespBkp;
        ImprimirComprovantes(MontarResposta(QStringLiteral("0"), LerLinhasTEF(origem), opcao == 1 ? 1 : 2));
    } else {
        m_resp->Conteudo.SetLinhas(MontarResposta(controle, LerLinhasTEF(m_arqRespBkp), 0));
        GravarInternasResposta(m_resp->Conteudo, Operacao, proximoID(), Valor, Operacao, {},
                               QStringLiteral("IMPRIMINDO..."));
        m_resp->TipoGP = gpBanese;
        m_resp->ConverterConteudo();
    }
    return true;
}

bool TVUVuTEFDBanese::EnviarRequisicao(int Modo, double Valor)
{
    QString linha;
    if (Modo == 0) {
        // Digits only, whatever the decimal separator of the workstation.
        const QString valor = FormatFloat(QStringLiteral("0.00"), Valor).remove(QLatin1Char(',')).remove(QLatin1Char('.'));
        linha = QStringLiteral("SP0001TTTTC") + valor.rightJustified(12, QLatin1Char('0')).left(12);
    } else {
        linha = Modo == 2 ? QStringLiteral("SP0001TTTTL") : QStringLiteral("SP0001TTTTM");
    }
    GravarLinhasTEF(ArqTemp(), {linha});
    entregarRequisicao();
    return AguardarResposta(Modo);
}

bool TVUVuTEFDBanese::AguardarResposta(int Modo)
{
    bool resultado = false;
    try {
        bool interromper = false;
        aguardarArquivoSemLimite(ArqSTS(), interromper);
        ApagarArquivoTEF(ArqSTS());
        aguardarArquivoSemLimite(ArqResp(), interromper);
        const QStringList linhas = LerLinhasTEF(ArqResp());
        const QString primeira = linhas.value(0);
        if (primeira.mid(18, 2) != QLatin1String("00")) {
            ApagarArquivoTEF(ArqResp());
            m_owner.DoExibeMsg(opmOK, primeira.mid(24));
        } else {
            GravarLinhasTEF(Modo == 3 ? ArqRespMovBkp : m_arqRespBkp, linhas);
            ApagarArquivoTEF(ArqSTS());
            ApagarArquivoTEF(ArqResp());
            // The client's protocol: an approved payment or report is confirmed at once.
            if (Modo == 0 || Modo == 2)
                CNF({}, {}, {}, {});
            resultado = true;
        }
    } catch (...) {
        QFile::remove(ArqReq());
        throw;
    }
    ApagarArquivoTEF(ArqReq());
    return resultado;
}

QStringList TVUVuTEFDBanese::MontarResposta(const QString& Controle, const QStringList& Linhas, int Modo) const
{
    const QString primeira = Linhas.value(0);
    QStringList comprovante;
    // 1-based starts 25, 65, ... below the line's length.
    for (int inicio = 24; inicio + 1 < primeira.size(); inicio += 40)
        comprovante << primeira.mid(inicio, 40);
    if (Modo != 0)
        return comprovante;
    TVUVuTEFArquivo a;
    GravarComprovanteResposta(a, Controle, comprovante);
    return a.Linhas();
}

void TVUVuTEFDBanese::ImprimirComprovantes(const QStringList& Linhas) { imprimirComprovantesGerencial(Linhas, 5); }

void TVUVuTEFDBanese::CNF(const QString&, const QString&, const QString&, const QString&)
{
    GravarLinhasTEF(ArqTemp(), {QStringLiteral("CF0000TTTT00")});
    m_owner.Dormir(1000);
    entregarRequisicao();
    m_owner.Dormir(2000);
    ApagarArquivoTEF(ArqResp());
    m_owner.Dormir(2000);
    ApagarArquivoTEF(ArqSTS());
}

} // namespace tavoren
