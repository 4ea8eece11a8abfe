/*
 * Runs TicketCar operations as an exchange of files with a client program that is started again
 * for each request. ExecutarOperacao drives one operation: LinhasRequisicao builds the lines,
 * EnviarRequisicao writes them and starts the program, and AguardarResposta fills m_status and
 * m_resposta. The receipt is then taken from m_resposta; a CRT puts it into the answer, any other
 * operation prints it. The event handler a request needs must be set beforehand, or the request
 * ends in an exception.
 */
#include "VUVuTEFDTicketCar.h"

#include "VUVuTEFCliSiTefComum.h"
#include "VUVuTEFD.h"
#include "VUVuTEFDArquivos.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTime>

#include <cmath>

namespace tavoren {

namespace {

QString segundosDoDia()
{
    // Seconds since local midnight: 01:02:03 gives 3600 + 120 + 3 = 3723.
    const QTime t = QTime::currentTime();
    return QString::number(t.hour() * 3600 + t.minute() * 60 + t.second());
}

// Rounds instead of cutting, because a scaled double can lie just below the whole number: 19.99 *
// 100 is held as 1998.99..., which a plain cast would make 1998 and this makes 1999.
QString inteiro(double v) { return QString::number(qint64(std::nearbyint(v))); }

} // namespace

TVUVuTEFDTicketCar::TVUVuTEFDTicketCar(TVUVuTEFD& Owner)
    : TVUVuTEFDClienteArquivosProprios(Owner, gpTicketCar, QStringLiteral("TicketCar"), QStringLiteral("TicketCar"),
                                       std::make_unique<TVUVuTEFDRespTicketCar>(), "TCS/TX/INTTCS.tmp",
                                       "TCS/TX/INTTCS.001", "TCS/RX/INTTCS.RET", "TCS/RX/INTTCS.001")
{
    SetGPExeName(ArquivoPastaClientesTEF("TCS/tcs"));
}

void TVUVuTEFDTicketCar::AtivarGP()
{
    throw EVUVuTEFDErro(QStringLiteral("TicketCar não pode ser ativado localmente: o cliente é iniciado a cada "
                                       "requisição"));
}

bool TVUVuTEFDTicketCar::ExecutarOperacao(const QString& Operacao, double Valor)
{
    iniciarOperacao();
    const QString controle = QTime::currentTime().toString(QStringLiteral("HHmmss"));
    // Whatever is not CRT goes to the client as ADM with value 0.
    const bool crt = Operacao == QLatin1String("CRT");
    if (!EnviarRequisicao(crt ? Operacao : QStringLiteral("ADM"), crt ? Valor : 0))
        throw EVUVuTEFDErro(QString());
    m_resp->Clear();
    QStringList comprovante;
    // 514-000 holds the number of receipt lines, 515-001 onwards the lines themselves. A count
    // that is not a number reads as 0 and leaves the receipt empty.
    const int n = m_resposta.LeInformacao(514, 0).toInt();
    for (int i = 1; i <= n; ++i) {
        // Each line comes between two enclosing characters.
        const QString v = m_resposta.LeInformacao(515, i);
        comprovante << (v.size() >= 2 ? v.mid(1, v.size() - 2) : QString());
    }
    if (!crt) {
        ImprimirComprovantes(comprovante);
        return true;
    }
    // The receipt and the driver's own fields join the client's lines first; ConverterConteudo
    // comes last because it makes the answer's fields out of all of them.
    m_resp->Conteudo = m_resposta;
    GravarComprovanteResposta(m_resp->Conteudo, controle, comprovante);
    GravarInternasResposta(m_resp->Conteudo, Operacao, proximoID(), Valor, Operacao);
    m_resp->TipoGP = gpTicketCar;
    m_resp->ConverterConteudo();
    return true;
}

QStringList TVUVuTEFDTicketCar::LinhasRequisicao(const QString& Operacao, double Valor)
{
    QStringList linhas;
    const auto linha = [&linhas](int id, int seq, const QString& v) {
        linhas << ChaveTEF(id, seq) + QStringLiteral(" = ") + v;
    };
    if (Operacao == QLatin1String("ADM")) {
        // While prices are being updated the handler supplies the whole request; no line is added
        // before or after its own.
        if (AtualizaPrecos) {
            if (!OnObtemListaProdutos)
                throw EVUVuTEFDErro(QStringLiteral("Evento \"OnObtemListaProdutos\" não programado"));
            OnObtemListaProdutos(linhas);
            return linhas;
        }
        linha(500, 0, QStringLiteral("ADM"));
        linha(501, 0, segundosDoDia());
        linha(999, 999, QStringLiteral("0"));
        return linhas;
    }
    if (!OnObtemDadosVenda)
        throw EVUVuTEFDErro(QStringLiteral("Evento \"OnObtemDadosVenda\" não programado"));
    TVUVuTEFDTicketCarDadosVenda d;
    OnObtemDadosVenda(d);
    linha(500, 0, QStringLiteral("CRT"));
    linha(501, 0, segundosDoDia());
    linha(502, 0, QString::number(NumCaixa));
    linha(503, 0, QString::number(d.NumGNF));
    linha(504, 0, QString::number(d.NumCOO));
    linha(505, 0, QString::number(NumLoja));
    linha(506, 0, d.CodTCS);
    // Quantity, discount and total travel as whole hundredths, the unit price further down as
    // thousandths: a quantity of 2.5 becomes 250, a price of 4.599 becomes 4599.
    linha(507, 0, inteiro(d.QuantProduto * 100));
    linha(508, 0, inteiro(d.VlrDesconto * 100));
    linha(509, 0, QString::number(d.CodProduto));
    linha(509, 1, d.DescricaoProduto);
    linha(510, 0, inteiro(Valor * 100));
    linha(518, 0, QString::number(d.IndProdServ));
    linha(519, 0, inteiro(d.VlrUnitario * 1000));
    linha(520, 0, QString::number(d.IndISS));
    linha(521, 0, QString::number(d.NumCNF));
    linha(522, 0, QString::number(d.PosTotalizador));
    linha(999, 999, QStringLiteral("0"));
    return linhas;
}

bool TVUVuTEFDTicketCar::EnviarRequisicao(const QString& Operacao, double Valor)
{
    GravarLinhasTEF(ArqTemp(), LinhasRequisicao(Operacao, Valor));
    entregarRequisicao();
    const QStringList argumentos = AtualizaPrecos ? QStringList{QStringLiteral("/A")} : QStringList{};
    GravaLog(Name() + QStringLiteral(" iniciando ") + GPExeName() + u' ' + argumentos.join(u' '));
    if (!QProcess::startDetached(GPExeName(), argumentos))
        GravaLog(Name() + QStringLiteral(" não foi possível iniciar ") + GPExeName());
    return AguardarResposta();
}

bool TVUVuTEFDTicketCar::AguardarResposta()
{
    bool resultado = false;
    try {
        bool interromper = false;
        aguardarArquivoSemLimite(ArqSTS(), interromper);
        int codigo = 0;
        if (QFile::exists(ArqSTS())) {
            m_status.LeArquivo(ArqSTS());
            codigo = m_status.LeInformacao(517, 0).trimmed().toInt();
        }
        // A status other than 0 is a refusal: its text is shown and the answer file is not read.
        // With status 0 but no answer file, as after an interrupted wait, the result is false as
        // well.
        if (codigo != 0) {
            ApagarArquivoTEF(ArqSTS());
            m_owner.DoExibeMsg(opmOK, m_status.LeInformacao(517, 1));
        } else if (QFile::exists(ArqResp())) {
            m_resposta.LeArquivo(ArqResp());
            ApagarArquivoTEF(ArqSTS());
            ApagarArquivoTEF(ArqResp());
            resultado = true;
        }
    } catch (...) {
        // The request must not stay behind when the wait throws. QFile::remove reports failure by
        // its return value, so the first exception is the one that goes on.
        QFile::remove(ArqReq());
        throw;
    }
    ApagarArquivoTEF(ArqReq());
    return resultado;
}

void TVUVuTEFDTicketCar::ImprimirComprovantes(const QStringList& Linhas) { imprimirComprovantesGerencial(Linhas, -1); }

} // namespace tavoren
