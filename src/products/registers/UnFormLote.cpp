/*
 * Edits lots whose two dates live in pickers outside the field binding. A picker change is written
 * into the record, a changed field makes the description be composed again, and moving to another
 * record loads its dates back into the pickers. These steps trigger one another, so the tests for
 * editing and for the changed field keep browsing from writing and the composition from repeating
 * itself.
 */
#include "UnFormLote.h"

#include "UnModelosProduto.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosDataSet.h"

#include <QLineEdit>

namespace tavoren {

namespace {

void Maiusculas(QWidget* w)
{
    TCompCtrl::Create(w)->FiltrarMaiuscula();
}


} // namespace

const TDeclaracaoTela& DeclaracaoFormLote()
{
    // The dates are plain data here and the pickers separate components, so the form's handlers
    // carry the values between them. The constructor finds the pickers and bbPro by these names.
    static const TDeclaracaoTela t{
        Tela("FormLote", "Manutenção de Lote").Dimensoes(640, 330),
        Dado("lotecod").TituloCampo("Código").Exibicao("0000"),
        Dado("lotedtfab").TituloCampo("Dt.Fabricação").Obrigatorio(),
        Dado("lotedtvenc").TituloCampo("Dt.Vencimento"),
        Campo("DBEditProCod", "loteprocod", "Produto").Obrigatorio().LarguraMaxima(80)
            .Ajuste([](QWidget* w) { static_cast<QLineEdit*>(w)->setMaxLength(6); })
            .Lookup(Lookups::ProdutoEmbalagemPrincipal, "bbPro", {{"EditProDes", 3}}),
        Linha(),
        Rotulo("LabelDtFab", "Dt.Fabricação"), SeletorData("DTPDtFab"),
        Rotulo("LabelDtVenc", "Dt.Vencimento"), SeletorData("DTPDtVenc"),
        Linha(),
        Campo("DBEdit5", "lotepartida", "LOTE").Tamanho(40).Obrigatorio().Colunas(2).Ajuste(Maiusculas), Linha(),
        Campo("DBEdit2", "lotelab", "Laboratório").Tamanho(80).Colunas(4).Ajuste(Maiusculas), Linha(),
        Campo("DBEdit1", "lotedes", "Lote").Tamanho(200).Obrigatorio().Colunas(4).Ajuste(Maiusculas),
    };
    return t;
}

TFormLote::TFormLote(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormLote(), QStringLiteral("LOTE"), parent),
      // Built by the base, before this class: found by name.
      DTPDtFab(Componentes.Controle<QDateEdit>(QStringLiteral("DTPDtFab"))),
      DTPDtVenc(Componentes.Controle<QDateEdit>(QStringLiteral("DTPDtVenc")))
{
    RegistrarTelaGlobal(QStringLiteral("TFormLote"), this);
    // The model must be ModeloLote, whose static MontarDescricao also composes this screen's text.
    CriarModelo<ModeloLote>();
    ProtegerExclusao(QStringLiteral("select nfilotelotecod from nfilote where nfilotelotecod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Aplicação está sendo utilizada em Produto!"),
                     QStringLiteral("nfilote"));
    for (QToolButton* b : {tbAtualizar, tbListagem, tbAjuda})
        b->hide();

    // A new lot is dated today; the pickers write their dates into the record while it is edited.
    QueryCadastro.OnNewRecord = [this, novo = QueryCadastro.OnNewRecord](TDataSet& d) {
        // The handler that was there before is copied into novo ahead of the replacement and runs
        // first, so its defaults are kept.
        novo(d);
        // Taken from the server, so that a station with a wrong clock does not misdate a lot.
        const QDate hoje = ObterDataHoraServidor().date();
        for (QDateEdit* p : {DTPDtFab, DTPDtVenc}) {
            p->setDate(hoje);
            // The same day already shown is no change: write it.
            d[p == DTPDtFab ? u"lotedtfab" : u"lotedtvenc"].SetAsDateTime(QDateTime(hoje, QTime(0, 0)));
        }
    };
    for (QDateEdit* p : {DTPDtFab, DTPDtVenc})
        connect(p, &QDateEdit::dateChanged, this, [this, p](const QDate& data) {
            // Scrolling sets the pickers too and fires this signal; without the test, mere
            // browsing would try to write into the record.
            if (QueryCadastro.IsEditing())
                QueryCadastro[p == DTPDtFab ? u"lotedtfab" : u"lotedtvenc"].SetAsDateTime(QDateTime(data, QTime(0, 0)));
        });
    // Any part changed composes the description again.
    DsCadastro.OnDataChange = [this](TDataSource&, TField* campo) {
        // Skipping lotedes stops the composition from answering its own write, and lets the user
        // retouch the text. The retouched text lasts until another field changes, which composes
        // it anew.
        if (campo && campo->FieldName() != QLatin1String("lotedes"))
            MontarDescricao();
    };
    // While the base was being constructed, virtual calls could not reach this class, so the
    // initial enabling is done here, once the pickers are known.
    DsCadastroStateChange(DsCadastro);
}

void TFormLote::MontarDescricao()
{
    if (!QueryCadastro.IsEditing())
        return;
    // The dates come from the pickers and not from the fields, so a picker must show its new date
    // before the field is written, as the handlers above do.
    QueryCadastro[u"lotedes"].SetAsString(ModeloLote::MontarDescricao(QueryCadastro[u"lotepartida"].AsString(),
                                                                       DTPDtFab->date(), DTPDtVenc->date(),
                                                                       QueryCadastro[u"lotelab"].AsString()));
}

void TFormLote::DsCadastroStateChange(TDataSource& Sender)
{
    TFormBaseCadastro::DsCadastroStateChange(Sender);
    const bool editando = QueryCadastro.IsEditing();
    // The pickers and the product search are not covered by the base's handling, so they are
    // switched here.
    for (QWidget* w : {static_cast<QWidget*>(DTPDtFab), static_cast<QWidget*>(DTPDtVenc),
                       Componentes.Controle<QWidget>(QStringLiteral("bbPro"))})
        w->setEnabled(editando);
}

void TFormLote::QueryCadastroAfterScroll(TDataSet& DataSet)
{
    TFormBaseCadastro::QueryCadastroAfterScroll(DataSet);
    // An empty set or a row without a code yet leaves the pickers alone, so a new lot keeps the
    // date that OnNewRecord gave it.
    if (!DataSet.IsEmpty() && DataSet[u"lotecod"].AsInteger() > 0) {
        DTPDtFab->setDate(DataSet[u"lotedtfab"].AsDateTime().date());
        DTPDtVenc->setDate(DataSet[u"lotedtvenc"].AsDateTime().date());
    }
}

} // namespace tavoren
