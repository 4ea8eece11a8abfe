/*
 * Keeps the register of service types and the launching of services, with the rule that a company
 * has one open service of a type. Each form creates its model, and the model supplies the table,
 * key, sequence and queries that the base form works with. A new service and a copied one both
 * pass through Lancar, so they start with the same company, status and time. The open-service rule
 * is held twice, by a query before saving and by the table's unique key, and both answer with the
 * same text.
 */
#include "UnFormServico.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

namespace tavoren {

namespace {

// Shared by the check in AntesGravar and by the unique key's entry in the model, so the user reads
// the same words whichever of the two refuses the service.
const QString kJaLancado = QStringLiteral(
    "Já existe um serviço lançado com esse tipo que ainda não foi realizado, é necessário primeiro realizar o serviço "
    "que está em aberto.");

} // namespace

// SQLBusca returns the same columns in the same order as SQLListagem and adds the condition on the
// description, bound as :0.
ModeloTipoServico::ModeloTipoServico(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("tipo_servico"),
                         .ChaveUnica = {QStringLiteral("tservcod")},
                         .Sequencia = QStringLiteral("seq_tservico"),
                         .CampoChave = QStringLiteral("tservcod"),
                         .CampoDescricao = QStringLiteral("tservdes"),
                         .Substantivo = QStringLiteral("o Tipo de Servico"),
                         .SQLListagem = QStringLiteral("select tservcod,tservdes from tipo_servico order by tservdes"),
                         .SQLBusca = QStringLiteral("select tservcod,tservdes from tipo_servico where tservdes like :0 "
                                                    "order by tservdes")})
{
}

// The key is code plus company, so both queries bring servempparcod next to servcod. Both also
// keep to services in status "LA": one that has left that status no longer appears in the list or
// the search. The last entry ties the unique key servico_lancado to its message.
ModeloServico::ModeloServico(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = QStringLiteral("servico"),
                  .ChaveUnica = {QStringLiteral("servcod"), QStringLiteral("servempparcod")},
                  .Sequencia = QStringLiteral("seq_servico"),
                  .CampoChave = QStringLiteral("servcod"),
                  .CampoDescricao = QStringLiteral("servcod"),
                  .Substantivo = QStringLiteral("o Servico"),
                  .SQLListagem = QStringLiteral("select servcod,servempparcod,tservdes as Descrição,servdtlanc,servsta,"
                                                "servkmlanc from servico join tipo_servico on tservcod = servtservcod "
                                                "and servsta = 'LA' order by tservdes"),
                  .SQLBusca = QStringLiteral("select servcod,servempparcod,tservdes as Descricao from servico join "
                                             "tipo_servico on tservcod = servtservcod and servsta = 'LA' where "
                                             "tservdes like :0 order by tservdes"),
                  .CampoFoco = QStringLiteral("servtservcod"),
                  .ChavesUnicas = {{QStringLiteral("servico_lancado"), kJaLancado}}})
{
}

// Static because TFormServico calls it as well, after a copy. The dataset must already be in a
// state that accepts changes.
void ModeloServico::Lancar(TDataSet& DataSet)
{
    DataSet[u"servempparcod"].SetAsInteger(Sessao().Empresa);
    DataSet[u"servsta"].SetAsString(QStringLiteral("LA"));
    DataSet[u"servdtlanc"].SetAsDateTime(ObterDataHoraServidor());
}

void ModeloServico::AoNovoRegistro(TDataSet& DataSet)
{
    Lancar(DataSet);
}

// The query gives an early and clear answer, but another workstation can still save between it and
// the write; the unique key covers that gap.
void ModeloServico::AntesGravar(TDataSet& DataSet)
{
    // Checked only while the status is "LA" and a type is filled in. The condition on servcod
    // leaves the record itself out: saving service 15 of type 3 again finds no other, while a new
    // service of type 3 finds 15 and is refused.
    if (DataSet[u"servsta"].AsString() == QLatin1String("LA") && DataSet[u"servtservcod"].AsInteger() > 0
        && ExisteRegistro(QStringLiteral("select servcod from servico where servempparcod = :0 and servtservcod = :1 "
                                         "and servsta = 'LA' and servcod <> :2 limit 1"),
                          QVariantList{DataSet[u"servempparcod"].AsInteger(), DataSet[u"servtservcod"].AsInteger(),
                                       DataSet[u"servcod"].AsInteger()})) {
        MostrarMensagem(kJaLancado, tmAdvertencia);
        // The message alone would not stop the save; Abort does, and the two fields below are then
        // left as they were.
        Abort();
    }
    // Written at each save that passes the check, edits included, from the session and not from
    // the screen.
    DataSet[u"servfunparcod"].SetAsInteger(Sessao().Usuario);
    DataSet[u"serv_sta_obs"].SetAsString(QStringLiteral("Serviço lancado na tela de lancamento de servico."));
}

TFormTipoServico::TFormTipoServico(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormTipoServico(), QStringLiteral("TIPOS DE SERVIÇOS"), parent)
{
    CriarModelo<ModeloTipoServico>();
    // A type still used by a service must stay, or that service would point to nothing. One row is
    // enough to prove the use, hence the limit.
    ProtegerExclusao(QStringLiteral("select servcod from servico where servtservcod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Tipo de Serviço está sendo utilizado em Serviços!"),
                     QStringLiteral("servico"));
}

TFormServico::TFormServico(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormServico(), QStringLiteral("LANÇAMENTO DE SERVIÇOS"), parent)
{
    CriarModelo<ModeloServico>();
    MostrarBotaoCopiar(true);
}

void TFormServico::tbCopiarClick()
{
    // The copy reads the key of the current record, so there must be one. While a record is being
    // edited the button does nothing, which keeps unsaved typing from being replaced.
    if (!QueryCadastro.Active() || QueryCadastro.IsEmpty() || QueryCadastro.IsEditing())
        return;
    // A new service of the shown one's type and kilometres, launched now; what was carried out is not copied.
    CopiarRegistro(DsCadastro, {}, QStringLiteral("select servtservcod, servkmlanc from servico where servcod = :0 "
                                                  "and servempparcod = :1"),
                   QVariantList{QueryCadastro[u"servcod"].AsInteger(), QueryCadastro[u"servempparcod"].AsInteger()},
                   {.MarcarDescricao = false});
    // Code 0 stands for a service not saved yet. The rule in AntesGravar then sees the source as
    // another record: copying service 15 while it is still "LA" is refused at saving unless the
    // type is changed.
    QueryCadastro[u"servcod"].SetAsInteger(0);
    // The copy brings just type and kilometres; company, status and launch time come from here.
    ModeloServico::Lancar(QueryCadastro);
}

} // namespace tavoren
