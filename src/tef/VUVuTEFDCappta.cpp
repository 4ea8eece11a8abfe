#include "VUVuTEFDCappta.h"

#include "framework/data/PastaPrograma.h"
#include "framework/data/ValoresRegistro.h"

namespace tavoren {

namespace {

const char* const kFuncoesCappta[9] = {"AutenticarPdv",     "CancelarPagamento", "ConfirmarPagamentos",
                                       "DesfazerPagamentos", "EnviarParametro",  "IniciarMultiCartoes",
                                       "PagamentoDebito",   "ReimprimirCupom",   "ReimprimirUltimoCupom"};

} // namespace

QString ArquivoBibliotecaCappta()
{
    const QString configurada = LerValorRegistro(QLatin1String(kConfiguracaoBibliotecaCappta)).trimmed();
    return configurada.isEmpty() ? ArquivoPastaPrograma(QStringLiteral("Cappta.Gp.Api.Com")) : configurada;
}

TVUVuTEFDCappta::TVUVuTEFDCappta(TVUVuTEFD& Owner) : TVUVuTEFDClass(Owner, gpCappta, QStringLiteral("Cappta"))
{
    SetResp(std::make_unique<TVUVuTEFDResp>());
    Resp().TipoGP = gpCappta;
}

TVUVuTEFDCappta::~TVUVuTEFDCappta() { descarregarDLL(); }

void TVUVuTEFDCappta::carregarDLL()
{
    m_biblioteca.setFileName(PathDLL.isEmpty() ? ArquivoBibliotecaCappta() : PathDLL);
    for (int i = 0; i < 9; ++i) {
        if (m_funcoes[i])
            continue;
        if (!m_biblioteca.isLoaded())
            m_biblioteca.load();
        m_funcoes[i] = m_biblioteca.isLoaded() ? reinterpret_cast<void*>(m_biblioteca.resolve(kFuncoesCappta[i]))
                                               : nullptr;
        if (!m_funcoes[i]) {
            // Left inactive with nothing loaded: the next activation starts afresh.
            descarregarDLL();
            throw EVUVuTEFDErro(QStringLiteral("Erro ao carregar a função:") + QLatin1String(kFuncoesCappta[i])
                                + QStringLiteral(" de: Cappta.Gp.Api.Com.dll"));
        }
    }
}

void TVUVuTEFDCappta::descarregarDLL()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
    for (void*& f : m_funcoes)
        f = nullptr;
}

void TVUVuTEFDCappta::Inicializar()
{
    if (m_inicializado)
        return;
    carregarDLL();
    GravaLog(Name() + QStringLiteral(" Inicializado Cappta"));
    VerificarTransacoesPendentesClass(true);
    m_inicializado = true;
}

void TVUVuTEFDCappta::DesInicializar()
{
    descarregarDLL();
    TVUVuTEFDClass::DesInicializar();
}

void TVUVuTEFDCappta::AtivarGP()
{
    throw EVUVuTEFDErro(QStringLiteral("Cappta não pode ser ativado localmente"));
}

void TVUVuTEFDCappta::recusar(const char* Operacao) const
{
    throw EVUVuTEFDErro(QStringLiteral("O cliente Cappta não oferece a operação %1 nesta automação")
                            .arg(QLatin1String(Operacao)));
}

void TVUVuTEFDCappta::ATV() { recusar("ATV"); }
bool TVUVuTEFDCappta::ADM() { recusar("ADM"); }
bool TVUVuTEFDCappta::CRT(double, const QString&, const QString&, int) { recusar("CRT"); }
bool TVUVuTEFDCappta::CDP(const QString&, QString&) { recusar("CDP"); }
bool TVUVuTEFDCappta::CHQ(double, const QString&, const QString&, const TVUVuTEFDCheque&) { recusar("CHQ"); }
bool TVUVuTEFDCappta::PRE(double, const QString&, int) { recusar("PRE"); }
void TVUVuTEFDCappta::NCN(const QString&, const QString&, const QString&, double, const QString&) { recusar("NCN"); }
void TVUVuTEFDCappta::CNF(const QString&, const QString&, const QString&, const QString&) { recusar("CNF"); }
bool TVUVuTEFDCappta::CNC() { recusar("CNC"); }
bool TVUVuTEFDCappta::CNC(const QString&, const QString&, const QDateTime&, double, const QString&) { recusar("CNC"); }

} // namespace tavoren
