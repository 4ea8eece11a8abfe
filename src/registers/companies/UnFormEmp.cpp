#include "UnFormEmp.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/EventosMensagem.h"

#include <QGroupBox>
#include <QTabWidget>

namespace tavoren {

TFormEmp::TFormEmp(QWidget* parent)
    : TFormCadastroParceiro(
          {.Tabela = QStringLiteral("emp"),
           .Chave = QStringLiteral("empparcod"),
           .Documento = u'J',
           .Declaracao = &DeclaracaoFormEmp(),
           .Classe = QStringLiteral("TFormEmp"),
           .Substantivo = QStringLiteral("a Empresa"),
           .TipoMensagemExclusao = tmAdvertencia,
           .SQLBusca = QStringLiteral("select empparcod,pardes as Descrição,parcnpjcpf as CNPJ from emp,par where "
                                      "(empparcod=parcod) and (pardes like :0) order by pardes"),
           .SQLListagem = QStringLiteral("select empparcod,pardes as Descrição from emp,par where empparcod=parcod "
                                         "order by pardes"),
           .TituloListagem = QStringLiteral("Empresas"),
           .Ajuda = 94},
          parent)
{
    Montar();
    gbMatriz->setVisible(false);
}

void TFormEmp::FormShow()
{
    TFormCadastroParceiro::FormShow();
    PageControl2->setCurrentIndex(0);
}

void TFormEmp::DBRgStatusChange()
{
    gbMatriz->setVisible(QueryPapel.Active() && QueryPapel[u"empsta"].AsString() == QLatin1String("F"));
}

void TFormEmp::AoNovoPapel(TDataSet& Emp)
{
    Emp[u"empsta"].SetAsString(QStringLiteral("F"));
    DBRgStatusChange();
}

void TFormEmp::AoCarregar(int)
{
    DBRgStatusChange();
}

void TFormEmp::AntesGravarPapel(TDataSet& Emp)
{
    // A head office has none of its own.
    if (Emp[u"empsta"].AsString() == QLatin1String("M"))
        Emp[u"empmatrizempparcod"].Clear();
}

void TFormEmp::AntesGravar()
{
    m_empresaNova = QueryPapel.State() == TDataSetState::dsInsert || QueryPapel.UpdateStatus() == TUpdateStatus::usInserted;
}

void TFormEmp::GravarDependentes(bool, int Codigo)
{
    // Also for a party already registered that becomes a company now: its orders and accounts need them.
    if (m_empresaNova)
        CriarSequenciasEmpresa(Codigo);
    // The company's default book without a state serves the company's state once the company has an address: a new
    // installation's first order is priced from it.
    AbrirConsultaValor(QStringLiteral("select f_livro_padrao_uf_empresa(:0)"), Codigo);
}

void TFormEmp::AposGravar()
{
    // The main window names the logged-in company: a new name shows there at once.
    if (Codigo() == Sessao().Empresa)
        AcionarServico(ServicosJanelaPrincipal().MostrarEmpresa);
}

QList<TGuardaExclusao> TFormEmp::GuardasExclusao(int Codigo)
{
    const struct {
        const char* sql;
        const char* uso;
    } guardas[] = {
        {"select funparcod from fun where funempparcod= :0 limit 1", "Funcionários"},
        {"select fcrempparcod from fcr where fcrempparcod= :0 limit 1", "Representantes de Fornecedores"},
        {"select fpeempparcod from fpe where fpeempparcod= :0 limit 1", "Fornecedores Principais"},
        {"select faeempparcod from fae where faeempparcod= :0 limit 1", "Fornecedores Alternativos"},
        // The company's own configuration and its users' access point at it as well.
        {"select confempparcod from conf where confempparcod= :0 limit 1", "Configurações da Empresa"},
        {"select usuempempparcod from usuemp where usuempempparcod= :0 limit 1", "Usuários"},
    };
    QList<TGuardaExclusao> lista;
    for (const auto& g : guardas)
        lista.append({QString::fromLatin1(g.sql),
                      QStringLiteral("Exclusão Rejeitada. Empresa está sendo utilizada em ") + QString::fromUtf8(g.uso)
                          + QLatin1Char('!'),
                      Codigo});
    return lista;
}

} // namespace tavoren
