/*
 * Provides two registers built on the shared model and form classes: the gatehouse services and
 * the occurrences that may use one. The services need only a description of their table, while the
 * occurrence model also hooks the new row and both sides of the save to fill defaults and audit
 * fields. The occurrence form refuses to alter or delete a row that a gatehouse record refers to.
 * It also copies the value of a newly chosen service, using a remembered service code to tell a
 * real choice from a mere change notice.
 */
#include "UnFormPortariaOcorr.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "reports/UnRelatorioJasper.h"

#include <QLineEdit>

namespace tavoren {

ModeloServicoPortaria::ModeloServicoPortaria(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("servicoportaria"),
                         .ChaveUnica = {QStringLiteral("servportcod")},
                         .Sequencia = QStringLiteral("servicoportaria_servportcod_seq"),
                         .CampoChave = QStringLiteral("servportcod"),
                         .CampoDescricao = QStringLiteral("servportdes"),
                         .Substantivo = QStringLiteral("o Serviço"),
                         .SQLListagem = QStringLiteral("select servportcod, servportdes, servportvl from "
                                                       "servicoportaria order by servportdes"),
                         .SQLBusca = QStringLiteral("select servportcod, servportdes from servicoportaria where "
                                                    "servportdes like :0 order by servportdes"),
                         .TituloListagem = QStringLiteral("Serviços de Portaria")})
{
}

ModeloPortariaOcorr::ModeloPortariaOcorr(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("portariaocorr"),
                         .ChaveUnica = {QStringLiteral("portocorrcod")},
                         .Sequencia = QStringLiteral("portariaocorr_portocorrcod_seq"),
                         .CampoChave = QStringLiteral("portocorrcod"),
                         .CampoDescricao = QStringLiteral("portocorrdes"),
                         .Substantivo = QStringLiteral("a Ocorrência de Portaria"),
                         .SQLListagem = QStringLiteral("select portocorrcod, portocorrdes from portariaocorr order by "
                                                       "portocorrcod"),
                         .SQLBusca = QStringLiteral("select portocorrcod,portocorrdes from portariaocorr where "
                                                    "portocorrdes like :0 order by portocorrdes"),
                         .TituloListagem = QStringLiteral("Ocorrências de Portaria")})
{
}

// A new occurrence belongs to the session's company and starts with status "A".
void ModeloPortariaOcorr::AoNovoRegistro(TDataSet& DataSet)
{
    DataSet[u"portocorrempparcod"].SetAsInteger(Sessao().Empresa);
    DataSet[u"portocorrsta"].SetAsString(QStringLiteral("A"));
}

void ModeloPortariaOcorr::AntesGravar(TDataSet& DataSet)
{
    // The state is read before the save, while it still tells an insertion from a change. An
    // insertion by user 7 puts 7 in portocorrcadusuparcod; a later change by user 9 puts 9 in
    // portocorraltusuparcod and leaves the first pair alone.
    const bool inserindo = DataSet.State() == TDataSetState::dsInsert;
    const QDateTime agora = QDateTime::currentDateTime();
    DataSet[inserindo ? u"portocorrcadusuparcod" : u"portocorraltusuparcod"].SetAsInteger(Sessao().Usuario);
    DataSet[inserindo ? u"portocorrcadhorario" : u"portocorralthorario"].SetAsDateTime(agora);
    // Kept in a member because AposGravar needs it once the row has been written.
    m_acao = inserindo ? QStringLiteral("INSERCAO") : QStringLiteral("ALTERACAO");
}

void ModeloPortariaOcorr::AposGravar(TDataSet& DataSet)
{
    // Runs after the save because the update finds the row by its key, which must already be in
    // the table.
    ExecutarComando(QStringLiteral("update portariaocorr set portocorracao = :0 where portocorrcod = :1"),
                    QVariantList{m_acao, DataSet[u"portocorrcod"].AsInteger()});
}

TFormServicoDePortaria::TFormServicoDePortaria(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormServicoDePortaria(), QStringLiteral("SERVIÇO DE PORTARIA"), parent)
{
    CriarModelo<ModeloServicoPortaria>();
}

TFormPortariaOcorr::TFormPortariaOcorr(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormPortariaOcorr(), QStringLiteral("OCORRÊNCIA DE PORTARIA"), parent)
{
    CriarModelo<ModeloPortariaOcorr>();
    DefinirAjudaBotao(this, 21);
    // Guards deletion only; alteration is guarded separately by EmUso with the same query, so a
    // change to the rule belongs in both.
    ProtegerExclusao(QStringLiteral("select portcod from portaria where portportocorrcod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Ocorrência de Portaria está sendo utilizada em Portaria!"),
                     QStringLiteral("portaria"));
}

bool TFormPortariaOcorr::EmUso() const
{
    return ExisteRegistro(QStringLiteral("select portcod from portaria where portportocorrcod = :0 limit 1"),
                          QueryCadastro[u"portocorrcod"].AsInteger());
}

void TFormPortariaOcorr::tbAlterarClick()
{
    if (!QueryCadastro.Active() || QueryCadastro.IsEmpty())
        return;
    if (EmUso()) {
        MostrarMensagem(
            QStringLiteral("Alteração Rejeitada. Ocorrência de Portaria está sendo utilizada em Portaria!"),
            tmAdvertencia);
        return;
    }
    // Noted before editing starts, so that opening the row does not count as choosing a service.
    // An occurrence saved at 50 for service 3 keeps 50 even if the service now costs 60.
    m_servicoMostrado = QueryCadastro[u"portocorrservportcod"].AsInteger();
    TFormBaseCadastro::tbAlterarClick();
}

void TFormPortariaOcorr::btnImprimirClick()
{
    // A report needs a stored occurrence, so a closed or empty query or a code of 0 stops here.
    if (!QueryCadastro.Active() || QueryCadastro.IsEmpty() || QueryCadastro[u"portocorrcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Busque uma ocorrência!"), tmInformacao);
        return;
    }
    TRelatorioVisualizador r(QStringLiteral("tv_ocorrencia_portaria_duplo"));
    r.AdicionarParametroInteiro(QStringLiteral("P_OCORRCOD"), QueryCadastro[u"portocorrcod"].AsInteger());
    r.Executar(0);
}

void TFormPortariaOcorr::DBEditServicoChange()
{
    // The edit's text also changes when a row is merely displayed; outside editing nothing may be
    // written to the query.
    if (!QueryCadastro.IsEditing())
        return;
    auto* e = findChild<QLineEdit*>(QStringLiteral("DBEditServico"));
    // An empty or non-numeric text counts as service 0.
    const int servico = e ? e->text().trimmed().toInt() : 0;
    // Repeated notices for the same service stop here, so a value typed by hand afterwards is not
    // overwritten.
    if (servico == m_servicoMostrado)
        return;
    m_servicoMostrado = servico;
    const QVariant valor = AbrirConsultaValor(
        QStringLiteral("select servportvl from servicoportaria where servportcod = :0"), servico);
    // The existence check separates an unknown code, which leaves the value untouched, from a
    // service without a value, which writes 0.
    if (servico > 0 && ExisteRegistro(QStringLiteral("select 1 from servicoportaria where servportcod = :0"), servico))
        QueryCadastro[u"portocorrservportvl"].SetAsFloat(valor.toDouble());
}

} // namespace tavoren
