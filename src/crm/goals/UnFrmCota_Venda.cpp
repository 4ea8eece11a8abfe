/*
 * Maintains sales quotas, identified by seller and product, in a grid whose rows are written to
 * cota_venda as they are posted. Carregar reads the rows for the seller filter and the opening
 * event adds the names. A post passes through antesGravar, which may abort it, and then gravar,
 * which stores it in a transaction. The old values kept by the dataset locate the stored row, so a
 * record is committed only after its store succeeds.
 */
#include "UnFrmCota_Venda.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QGroupBox>
#include <QLineEdit>

namespace tavoren {

namespace {

QString nomeVendedor(const QVariant& v)
{
    return AbrirConsultaValor(QStringLiteral("select pardes from rca join par on rcaparcod=:0 and rcaparcod=parcod"), v)
        .toString();
}

// The joins are inner, so a product with no est row for the current company gives no description.
// In standard SQL a null among the three joined texts makes the whole result null as well.
QString descricaoProduto(const QVariant& p)
{
    return AbrirConsultaValor(QStringLiteral("select cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) from est "
                                             "join pro on procod=:0 and estprocod=procod and estempparcod=:1 "
                                             "join seg on segcod=prosegcod join marcas on marcascod=promarcascod "
                                             "join sseg on ssegcod=prossegcod"),
                              QVariantList{p, ObterCodigoEmpresa()})
        .toString();
}

} // namespace

TFrmCota_Venda::TFrmCota_Venda(QWidget* parent) : TFormBase(parent), DsCota(&QCota, true)
{
    QCota.Name = QStringLiteral("QCota");
    // Cached updates supply the OldValue and UpdateStatus on which storing and deleting depend.
    QCota.SetCachedUpdates(true);
    QCota.SetFieldDefs({TFieldDef("cv_ven_id").DataType(TFieldType::ftInteger).DisplayLabel(QStringLiteral("Vendedor")),
                        TFieldDef("cv_pro_id").DataType(TFieldType::ftInteger).DisplayLabel(QStringLiteral("Produto")),
                        TFieldDef("cv_qtde").DataType(TFieldType::ftInteger).DisplayLabel(QStringLiteral("Qtde")),
                        TFieldDef("vendedor").InternalCalc(TFieldType::ftString, 100).ReadOnly(),
                        TFieldDef("Produto").InternalCalc(TFieldType::ftString, 254).ReadOnly()});
    Componentes.Construir(AreaCliente(), DeclaracaoFrmCota_Venda(), {{"cota", &DsCota}});
    QCota.AfterOpen = [this](TDataSet& d) {
        // The names of the rows read; a code typed fills its own through the column's lookup.
        d.DisableControls();
        for (d.First(); !d.Eof(); d.Next()) {
            d.Edit();
            d[u"vendedor"].SetValue(nomeVendedor(d[u"cv_ven_id"].Value()));
            d[u"Produto"].SetValue(descricaoProduto(d[u"cv_pro_id"].Value()));
            d.Post();
            d.CommitRecord();
        }
        d.First();
        d.EnableControls();
    };
    QCota.BeforePost = [this](TDataSet& d) { antesGravar(d); };
    QCota.AfterPost = [this](TDataSet& d) { gravar(d); };
    // The table row is deleted before the dataset drops its own, so refusing the question or a
    // database error aborts and leaves the quota in the grid.
    QCota.BeforeDelete = [this](TDataSet& d) {
        if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta cota?"), tmConfirmacao) != 6)
            Abort();
        // A row still marked as inserted never reached the table, for instance after a failed
        // store, so only the grid has to lose it.
        if (d.UpdateStatus() == TUpdateStatus::usInserted)
            return;
        try {
            TControleTransacao::Executar(dbkuo(), this, [&] {
                // The old key is used because the row may hold a newly typed code that the table
                // does not have.
                ExecutarComando(QStringLiteral("delete from cota_venda where cv_ven_id = :0 and cv_pro_id = :1"),
                                QVariantList{d[u"cv_ven_id"].OldValue(), d[u"cv_pro_id"].OldValue()});
            });
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            Abort();
        }
    };
    QCota.AfterDelete = [](TDataSet& d) { d.CommitUpdates(); };
    // The filter waits while a row is being typed.
    DsCota.OnStateChange = [this](TDataSource&) { GroupBoxFiltro->setEnabled(!QCota.IsEditing()); };
    m_lookups = new TCriadorLookupGrid(DBGrid1);
    // Seller 0 lists all quotas: the first test is then true for every row. With seller 7 it is
    // false and the second test filters, which is why the same number is bound twice.
    QCota.SetSQL(QStringLiteral("select * from cota_venda where (cast(:0 as integer) = 0 or cv_ven_id = :1) order by cv_pro_id,cv_ven_id"));
    Carregar();
    m_lookups->AdicionarColuna(DBGrid1->ColumnByFieldName(QStringLiteral("cv_ven_id")), {&QCota[u"vendedor"]},
                               Lookups::VendedorQualquer);
    m_lookups->AdicionarColuna(DBGrid1->ColumnByFieldName(QStringLiteral("cv_pro_id")), {&QCota[u"Produto"]},
                               Lookups::ProdutoSegmentoEmpresa);
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& Coluna) {
        QString texto;
        if (!Coluna.Field() || !PerguntarTexto(QStringLiteral("Buscar Cota"),
                                               QStringLiteral("Informe (o/a) ") + Coluna.TitleCaption() + u'.', texto))
            return;
        // Searches from the top for the first value beginning with the text, ignoring case: "12"
        // also stops at 120. Without a match the cursor returns to the first row.
        for (QCota.First(); !QCota.Eof(); QCota.Next())
            if (Coluna.Field()->AsString().startsWith(texto.trimmed(), Qt::CaseInsensitive))
                return;
        QCota.First();
        MostrarMensagem(QStringLiteral("Cota não encontrada."), tmInformacao);
    };
}

TFrmCota_Venda::~TFrmCota_Venda() = default;

void TFrmCota_Venda::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// Does nothing while a row is being edited, since closing the dataset would lose it. An empty or
// non-numeric filter converts to 0, meaning all sellers.
void TFrmCota_Venda::Carregar()
{
    if (QCota.IsEditing())
        return;
    QCota.Close();
    const int vendedor = EditVendedor->text().trimmed().toInt();
    QCota.Open(QVariantList{vendedor, vendedor});
}

void TFrmCota_Venda::antesGravar(TDataSet& d)
{
    const QVariant vendedor = d[u"cv_ven_id"].Value(), produto = d[u"cv_pro_id"].Value();
    if (vendedor.toInt() <= 0 || produto.toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o vendedor e o produto da cota."), tmAdvertencia);
        Abort();
    }
    // An edit that keeps its key skips the duplicate test, as it would find its own stored row.
    // Changing only the quantity of seller 5, product 120 passes directly; changing the product to
    // 121 triggers the query.
    const bool mesmaChave = d.State() == TDataSetState::dsEdit && d[u"cv_ven_id"].OldValue() == vendedor
                            && d[u"cv_pro_id"].OldValue() == produto;
    if (!mesmaChave && ExisteRegistro(QStringLiteral("select 1 from cota_venda where cv_ven_id = :0 and cv_pro_id = :1"),
                                      QVariantList{vendedor, produto})) {
        MostrarMensagem(QStringLiteral("Já existe uma cota do vendedor ") + d[u"vendedor"].AsString() +
                            QStringLiteral(" para o produto ") + d[u"Produto"].AsString() + QStringLiteral("."),
                        tmAdvertencia);
        // Left in edit for the clerk to correct the code.
        Abort();
    }
}

void TFrmCota_Venda::gravar(TDataSet& d)
{
    // Taken from the update status because the dataset has already left its insert or edit state
    // when AfterPost runs.
    const bool inclusao = d.UpdateStatus() == TUpdateStatus::usInserted;
    // The insert uses the first three values. The update needs all five: changing product 120 to
    // 121 sets :1 to 121 and finds the row through :4, still 120.
    const QVariantList valores{d[u"cv_ven_id"].Value(), d[u"cv_pro_id"].Value(), d[u"cv_qtde"].Value(),
                               d[u"cv_ven_id"].OldValue(), d[u"cv_pro_id"].OldValue()};
    try {
        TControleTransacao::Executar(dbkuo(), this, [&] {
            if (inclusao)
                ExecutarComando(QStringLiteral("insert into cota_venda (cv_ven_id, cv_pro_id, cv_qtde) values (:0, :1, :2)"),
                                valores.mid(0, 3));
            else
                ExecutarComando(QStringLiteral("update cota_venda set cv_ven_id = :0, cv_pro_id = :1, cv_qtde = :2 "
                                               "where cv_ven_id = :3 and cv_pro_id = :4"),
                                valores);
        });
        // Makes the stored values the new old values, so the next change looks for the right key.
        // It follows the transaction so that a failure leaves the row pending.
        d.CommitRecord();
    } catch (const std::exception& e) {
        // Another station stored the same quota meanwhile: the row stays pending for correction.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// The abort is swallowed because BeforeDelete raises it after the user has declined or has already
// seen the error.
void TFrmCota_Venda::ExcluirCota()
{
    if (QCota.Active() && !QCota.IsEmpty())
        try {
            QCota.Delete();
        } catch (const EAbort&) {
        }
}

void TFrmCota_Venda::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Ctrl is required, so a plain Delete pressed while typing does not remove the quota.
    if (Key == Qt::Key_Delete && (Shift & Qt::ControlModifier)) {
        Key = 0;
        ExcluirCota();
        return;
    }
    if (Key == Qt::Key_Escape || Key == Qt::Key_F1) {
        TratarTeclasFormulario(&QCota, Key, Shift, this);
        // The key is cleared after the shared handler has run, so that it is not processed a
        // second time.
        Key = 0;
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
