/*
 * Keeps the collection types and, beside each type's own row, a link in tbe to the slip settings
 * of the session's company. The form supplies the typed slip code through a callback; the model
 * takes it before the save, writes the link together with the type's row, or writes it alone
 * afterwards when that row had no change. Moving to a record reads the link back into the two slip
 * edits. Two members carry this between the steps: the code taken and a flag that tells whether
 * the link was already written.
 */
#include "UnFormTC.h"

#include "finance/model/UnDMFin.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

ModeloTC::ModeloTC(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("tc"),
                         .ChaveUnica = {QStringLiteral("tccod")},
                         .Sequencia = QStringLiteral("seq_tc"),
                         .CampoChave = QStringLiteral("tccod"),
                         .CampoDescricao = QStringLiteral("tcdes"),
                         .Substantivo = QStringLiteral("o Tipo de Cobrança"),
                         .SQLBusca = QStringLiteral("select tccod, tcdes, tctdoc,tcbaidoc,tclancx,tccancdoc,tcstaac,"
                                                    "tccom from tc where tcdes like :0 order by tcdes")})
{
}

void ModeloTC::AoNovoRegistro(TDataSet& DataSet)
{
    TDMFin::PadroesTipoCobranca(DataSet);
    // Set after the shared defaults, so "N" wins for these four flags whatever PadroesTipoCobranca
    // put there.
    for (const char16_t* c : {u"tcdispcompra", u"tctransf", u"tc_per_alt_fat", u"tcdisppdv"})
        DataSet[c].SetAsString(QStringLiteral("N"));
    // Null rather than 0. The code typed in the slip edit does not go to this column; gravarLink
    // stores it in tbe.
    DataSet[u"tc_boleto_id"].Clear();
}

void ModeloTC::AntesGravar(TDataSet& DataSet)
{
    // Read before the post: the record's scroll after it shows the link as stored.
    m_boleto = CodigoBoleto ? CodigoBoleto() : 0;
    // Without this reset, the true left by an earlier save would make AposGravar return early and
    // lose a change made to the link alone.
    m_linkGravado = false;
}

void ModeloTC::AntesAplicar(TDataSet& DataSet)
{
    gravarLink(DataSet[u"tccod"].AsInteger());
}

void ModeloTC::AposGravar(TDataSet& DataSet)
{
    if (m_linkGravado)
        return;
    // Only the link was changed: the type's row had nothing to write, so no transaction of its own ran.
    TControleTransacao::Executar(this, [&] { gravarLink(DataSet[u"tccod"].AsInteger()); });
    // Scrolling is repeated by hand so that the form reads the link just stored and shows its code
    // and description.
    if (DataSet.AfterScroll)
        DataSet.AfterScroll(DataSet);
}

// Leaves the pair of type and company with the typed slip, or with no link when the code is 0 or
// less. For type 7, company 2 and slip 15 it updates the row (7, 2) if there is one and inserts it
// otherwise; with slip 0 it deletes that row, and other companies' rows are not touched. The flag
// is set first so that it also holds on the early return.
void ModeloTC::gravarLink(int Tipo)
{
    m_linkGravado = true;
    const int empresa = Sessao().Empresa;
    if (m_boleto <= 0) {
        ExecutarComando(QStringLiteral("delete from tbe where tbetccod = :0 and tbeempparcod = :1"),
                        QVariantList{Tipo, empresa});
        return;
    }
    if (ExisteRegistro(QStringLiteral("select * from tbe where tbetccod =:0 and  tbeempparcod =:1"),
                       QVariantList{Tipo, empresa}))
        ExecutarComando(QStringLiteral("update tbe set tbebolcod =:0 where tbetccod =:1 and  tbeempparcod =:2"),
                        QVariantList{m_boleto, Tipo, empresa});
    else
        // The columns named: the table's own order (type before company) is not the order of the values.
        ExecutarComando(QStringLiteral("insert into tbe (tbeempparcod, tbetccod, tbebolcod) values (:0,:1,:2)"),
                        QVariantList{empresa, Tipo, m_boleto});
}

TFormTC::TFormTC(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormTC(), QStringLiteral("TIPO DE COBRANÇA [v23.05.09.01]"), parent)
{
    // Fetched before the model is created, because the scroll handler skips the slip edits while
    // EditBolCod is null.
    EditBolCod = Componentes.Controle<QLineEdit>(QStringLiteral("EditBolCod"));
    EditBolDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditBolDes"));
    auto* modelo = CriarModelo<ModeloTC>();
    // Text that is empty or not a number converts to 0, which gravarLink treats as no link.
    modelo->CodigoBoleto = [this] { return EditBolCod->text().trimmed().toInt(); };
    tbListagem->hide();
    tbAjuda->hide();
    DefinirAjudaF1(this, 0);
    ProtegerExclusao(QStringLiteral("select pcibpctbonpccod from pcib where pcibpctbontccod= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Itens Bonificados!"),
                     QStringLiteral("pcib"));
    ProtegerExclusao(QStringLiteral("select pctbonpccod from pctbon where pctbontccod= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Bônus de Pedidos de "
                                    "Compra!"),
                     QStringLiteral("pctbon"));
    ProtegerExclusao(QStringLiteral("select cprpgcprcod from cprpg where cprpgtccod= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Parcelas da Nota "
                                    "Fiscal!"),
                     QStringLiteral("cprpg"));
}

void TFormTC::QueryCadastroAfterScroll(TDataSet& DataSet)
{
    TFormBaseCadastro::QueryCadastroAfterScroll(DataSet);
    if (!EditBolCod)
        return; // still building
    QVariant codigo, descricao;
    if (DataSet.Active() && !DataSet.IsEmpty()) {
        const QVariantList boleto =
            AbrirConsultaValor(QStringLiteral("select bolcod,boldes,bolcodban from boleto join tbe on tbebolcod = "
                                              "bolcod and tbetccod =:0 and tbeempparcod=:1"),
                               QVariantList{DataSet[u"tccod"].AsInteger(), Sessao().Empresa})
                .toList();
        // A result with no elements gives an invalid value here, which converts to 0 and leaves
        // both variables unset.
        if (boleto.value(0).toInt() > 0) {
            codigo = boleto.value(0);
            descricao = boleto.value(1);
        }
    }
    // Both edits are written even when no link was found. Otherwise the previous record's code
    // would stay on screen and the next save would link it to this type.
    EditBolCod->setText(codigo.isValid() ? codigo.toString() : QString());
    EditBolDes->setText(descricao.toString());
}

} // namespace tavoren
