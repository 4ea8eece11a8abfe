/*
 * Lets the user type over the divergent quantity of each listed product and writes every posted
 * row at once. The constructor hooks the query's events, builds the screen and opens the list for
 * the session's company; from then on a Post goes through QQtdeDivergBeforePost, which may refuse
 * it, and QQtdeDivergAfterPost, which writes it in a transaction. The query caches its updates, so
 * each post ends in CommitUpdates or CancelUpdates. m_mostrando switches both handlers off while
 * the form itself puts a value on the row.
 */
#include "UnMnQtdeDiverg.h"

#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "stock/maintenance/TelasManutencao.h"
#include "stock/services/UnQuantidadesEstoque.h"

namespace tavoren {

using namespace Qt::StringLiterals;

QString SQLQuantidadeDivergente()
{
    // The joins are inner, so a stock row is listed only when its product has a segment, a brand
    // and a sub-segment on file.
    return u"select estprocod, estempparcod, proref, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as "
           "descricao, estqtdediverg from est join pro on procod = estprocod join seg on segcod = prosegcod join "
           "marcas on marcascod = promarcascod join sseg on ssegcod = prossegcod where estempparcod = :0 order by "
           "segdes, marcasdes, ssegdes"_s;
}

TFormMnQtdeDiverg::TFormMnQtdeDiverg(QWidget* parent)
    : TFormBase(parent), QQtdeDiverg(SQLQuantidadeDivergente()), DsQtdeDiverg(&QQtdeDiverg, true)
{
    setObjectName(u"FormMnQtdeDiverg"_s);
    QQtdeDiverg.Name = u"QQtdeDiverg"_s;
    // Cached, so that Post leaves the database alone and OldValue still gives the quantity as read
    // when AfterPost compares.
    QQtdeDiverg.SetCachedUpdates(true);
    QQtdeDiverg.BeforeInsert = [](TDataSet&) { Abort(); };
    QQtdeDiverg.BeforeDelete = [](TDataSet&) { Abort(); };
    QQtdeDiverg.BeforePost = [this](TDataSet& d) { QQtdeDivergBeforePost(d); };
    QQtdeDiverg.AfterPost = [this](TDataSet&) { QQtdeDivergAfterPost(); };
    // Set before the Open below, since the fields exist to be formatted only once the query is
    // open.
    QQtdeDiverg.AfterOpen = [](TDataSet& d) { d[u"estqtdediverg"].SetDisplayFormat(u"#,##0.####"_s); };
    // Fills DBGrid, which is null until here; the lines below that use it must stay after this
    // call. The key "est" matches the source named in the declaration.
    Componentes.Construir(AreaCliente(), DeclaracaoFormMnQtdeDiverg(), {{"est", &DsQtdeDiverg}});
    setWindowTitle(u"Manutenção da Quantidade Divergente"_s);
    PermitirBuscaProduto(DBGrid);
    TEventosControle::De(DBGrid)->OnKeyPress = [this](QWidget*, QChar& Key) { AvancarColunaGrade(DBGrid, Key); };
    // Only estqtdediverg can be typed over; the other columns are locked and tinted to show it.
    for (int i = 0; i < DBGrid->ColumnCount(); ++i) {
        TColumn* c = DBGrid->Columns(i);
        const bool editavel = c->FieldName == QLatin1String("estqtdediverg");
        c->SetReadOnly(!editavel);
        if (!editavel)
            c->SetColor(QColor(0xF0, 0xF8, 0xFF));
    }
    QQtdeDiverg.Open(Sessao().Empresa);
}

void TFormMnQtdeDiverg::QQtdeDivergBeforePost(TDataSet& d)
{
    // Zero is accepted; an emptied cell is refused like a negative value.
    if (m_mostrando || (!d[u"estqtdediverg"].IsNull() && d[u"estqtdediverg"].AsFloat() >= 0))
        return;
    MostrarMensagem(u"A quantidade divergente não pode ser negativa."_s, tmAdvertencia);
    Abort();
}

// The row written at once, only over the value it was read with: another user's change since then wins and is shown.
void TFormMnQtdeDiverg::QQtdeDivergAfterPost()
{
    if (m_mostrando)
        return;
    const int produto = QQtdeDiverg[u"estprocod"].AsInteger();
    const int empresa = QQtdeDiverg[u"estempparcod"].AsInteger();
    const double lida = QQtdeDiverg[u"estqtdediverg"].OldValue().toDouble();
    const double nova = QQtdeDiverg[u"estqtdediverg"].AsFloat();
    double atual = lida;
    bool gravou = false;
    try {
        TControleTransacao::Executar(dbkuo(), this, [&] {
            // The write depends on lida: with 5 read, 8 typed and 6 stored meanwhile by someone
            // else, gravou stays false and atual brings back 6.
            gravou = DefinirEstoqueDivergente(dbkuo(), empresa, produto, lida, nova, windowTitle().section(u" - "_s, 0, 0),
                                              u"MANUTENCAO DE QUANTIDADE DIVERGENTE"_s, Sessao().Usuario, atual);
        });
    } catch (const std::exception& e) {
        // The transaction failed, so the row goes back to the quantity that was read.
        QQtdeDiverg.CancelUpdates();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    if (!gravou) {
        // The other user's value shown as the row's own, so the next change is made over it.
        TControlesDesligados guarda(QQtdeDiverg);
        // Drops the typed value first; then atual is posted with both handlers off and committed,
        // which makes it the OldValue that the next change is compared with.
        QQtdeDiverg.CancelUpdates();
        m_mostrando = true;
        QQtdeDiverg.Edit();
        QQtdeDiverg[u"estqtdediverg"].SetAsFloat(atual);
        QQtdeDiverg.Post();
        m_mostrando = false;
        QQtdeDiverg.CommitUpdates();
        MostrarMensagem(u"A quantidade divergente do produto %1 foi alterada por outro usuário para %2. Nada foi "
                        "gravado."_s.arg(produto).arg(FloatToStr(atual)),
                        tmAdvertencia);
        return;
    }
    QQtdeDiverg.CommitUpdates();
}

void TFormMnQtdeDiverg::tbSairClick() { close(); }

void TFormMnQtdeDiverg::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Key is passed by reference and becomes 0 when handled, so the base class sees only the keys
    // left over.
    TratarTeclasFormulario(&QQtdeDiverg, Key, Shift, this, nullptr);
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormMnQtdeDiverg::FormClose(TCloseAction& Action)
{
    // A value typed but not posted is dropped.
    QQtdeDiverg.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
