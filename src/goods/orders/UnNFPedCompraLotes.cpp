// The lots of the entry note's items (TFormNFPedCompra, under the company's lot control): typed per item with their
// packages, known lots reused, new ones registered on the spot; checked against the items at the save and written
// with the note, each lot's units moved through the lot stock function.

#include "UnNFPedCompra.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>

#include <utility>

namespace tavoren {

namespace {

// The filter of the current item's lot rows: its product and packaging, as numbers.
QString FiltroItem(const TDataSet& item)
{
    // The product code alone makes the filter when the item has no segment code. Product 15 with
    // segment 3 gives "nfiltprocod = 15 and nfiltuvessegcod = 3", and with a null segment only
    // "nfiltprocod = 15", which shows the product's rows whatever their packaging.
    QString f = QStringLiteral("nfiltprocod = %1").arg(item[u"nfipprocod"].AsInteger());
    if (!item[u"nfipuvessegcod"].IsNull())
        f += QStringLiteral(" and nfiltuvessegcod = %1").arg(item[u"nfipuvessegcod"].AsInteger());
    return f;
}

} // namespace

// Narrows QNfiLote to the current item, so it has to run again whenever the current item changes.
// It ends by leaving the lot data closed for editing.
void TFormNFPedCompra::SeguirItemLotes()
{
    if (!m_controleLote || !QNfiLote.Active())
        return;
    const bool itens = QueryNFI.Active() && !QueryNFI.IsEmpty();
    // With no current item the filter asks for product 0, so the rows of the last item shown do
    // not stay in view.
    QNfiLote.SetFilter(itens ? FiltroItem(QueryNFI) : QStringLiteral("nfiltprocod = 0"));
    QNfiLote.SetFiltered(true);
    PanelLotes->setEnabled(itens);
    HabilitarDadosLote(false);
}

// Switches the screen between two exclusive states: the lot's own data open with save and cancel,
// or the lot entry open with the edit button. Callers put QLote into or out of editing themselves;
// this only sets the controls and the notice flag.
void TFormNFPedCompra::HabilitarDadosLote(bool editando)
{
    if (editando)
        m_loteAvisado = false;
    Componentes.Habilitar(QStringLiteral("dadoslote"), editando);
    DateValidade->setEnabled(editando);
    bbGravarLote->setEnabled(editando);
    bbCancelarLote->setEnabled(editando);
    // Editing is offered only for a row whose lot id is 0, that is, a lot this note registers. A
    // lot found in the database carries its id and is used with the data it has.
    bbEditarLote->setEnabled(!editando && QNfiLote.Active() && !QNfiLote.IsEmpty()
                             && QNfiLote[u"nfiltid"].AsInteger() == 0);
    Componentes.Habilitar(QStringLiteral("lote"), !editando);
}

// Takes a typed lot in two steps: the entry is validated, then the number is resolved. A known lot
// is attached to the item at once; a new one waits until bbGravarLoteClick has saved its data.
void TFormNFPedCompra::EditLtQtdeEnter()
{
    if (!NotaNova() || QueryNFI.IsEmpty())
        return;
    // Trimmed and upper-cased as in bbGravarLoteClick, so "ab12 " and "AB12" find the same lot in
    // the searches by number.
    const QString numero = EditLtNumero->text().trimmed().toUpper();
    if (numero.isEmpty()) {
        MostrarMensagem(QStringLiteral("Preencha o campo Número"), tmInformacao);
        EditLtNumero->setFocus();
        return;
    }
    if (EditLtQtde->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Preencha o campo Quantidade"), tmInformacao);
        EditLtQtde->setFocus();
        return;
    }
    // toInt returns 0 for text that is not a whole number, so "abc" is refused here along with 0
    // and negative values.
    if (EditLtQtde->text().trimmed().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("A quantidade deve ser maior do que zero."), tmInformacao);
        EditLtQtde->setFocus();
        return;
    }
    // On false the quantity stays in EditLtQtde, where GravarLoteItem reads it once the new lot is
    // saved.
    if (ConferirLoteDigitado(numero))
        GravarLoteItem();
}

// Looks for the number first among the note's lots in QLote, then in the database, and otherwise
// starts a new lot. True means m_lote is filled and ready for GravarLoteItem; false means QLote is
// left in editing for the user to complete.
bool TFormNFPedCompra::ConferirLoteDigitado(const QString& Numero)
{
    const int produto = QueryNFI[u"nfipprocod"].AsInteger();
    const int empresa = QueryNF[u"nfempparcod"].AsInteger();
    // Also finds a lot registered earlier in this note and not yet in the database; its ltid is 0,
    // and m_lote takes that 0 along.
    if (QLote.Locate(QStringLiteral("ltnumero;ltprocod"), QVariantList{Numero, produto})) {
        m_lote = {QLote[u"ltid"].AsInteger(), Numero, QLote[u"ltclassificacao"].AsString(), QLote[u"ltvalidade"].AsDate()};
        return true;
    }
    // The result is read by position below: 0 is the id, 6 the classification, 7 the validity. A
    // change in the column order has to be followed there. When nothing is found, value(0)
    // converts to 0 and the lot counts as new.
    const QVariantList db = AbrirConsultaValor(QStringLiteral("select ltid,ltnumero,ltprocod,ltempparcod ,ltestoque "
                                                              ",ltqtdeentrada ,ltclassificacao,ltvalidade from lote "
                                                              "where ltnumero =:0 and ltprocod =:1 and ltempparcod =:2"),
                                                QVariantList{Numero, produto, empresa})
                                .toList();
    // Both outcomes need a QLote record, because GravarLotesNota walks QLote to write the lots.
    // The known lot is posted at once, the new one stays open.
    QLote.Append();
    QLote[u"ltnumero"].SetAsString(Numero);
    QLote[u"ltprocod"].SetAsInteger(produto);
    QLote[u"ltempparcod"].SetAsInteger(empresa);
    if (db.value(0).toInt() > 0) {
        // Known in the database: reused as it is.
        QLote[u"ltid"].SetAsInteger(db.value(0).toInt());
        QLote[u"ltclassificacao"].SetAsString(db.value(6).toString());
        QLote[u"ltvalidade"].SetValue(db.value(7));
        QLote.Post();
        m_lote = {db.value(0).toInt(), Numero, db.value(6).toString(), db.value(7).toDate()};
        return true;
    }
    // A new lot: its classification and validity are completed and saved first ("Gravar").
    QLote[u"ltid"].SetAsInteger(0);
    QLote[u"ltvalidade"].SetValue(Agora().date());
    // The date control is filled and read by hand: bbGravarLoteClick copies its date back into
    // ltvalidade before posting.
    DateValidade->setDate(Agora().date());
    HabilitarDadosLote(true);
    // An empty m_numeroLoteEditado tells bbGravarLoteClick that this is a new lot and not a change
    // to an existing one.
    m_numeroLoteEditado.clear();
    if (QWidget* w = Componentes.Controle<QWidget>(QStringLiteral("DBEditLtClassificacao")))
        w->setFocus();
    return false;
}

// Writes m_lote and the typed quantity as a lot row of the current item. m_lote must have been set
// just before, by ConferirLoteDigitado or bbGravarLoteClick.
void TFormNFPedCompra::GravarLoteItem()
{
    TDataSet& i = QueryNFI;
    TDataSet& l = QNfiLote;
    // Typing a lot the item already has replaces its quantity.
    if (l.Locate(QStringLiteral("nfiltnumero"), m_lote.Numero))
        l.Edit();
    else
        l.Append();
    // The note's key is taken from the item, so the lot row belongs to the same note as the item
    // it details.
    CarimbarChavesNota(l, QStringLiteral("nfilt"), i[u"nfinfempparcod"].Value(), i[u"nfinfparcod"].Value(),
                       i[u"nfinfnum"].Value(), i[u"nfinfserie"].Value());
    l[u"nfiltprocod"].SetValue(i[u"nfipprocod"].Value());
    l[u"nfiltuvessegcod"].SetValue(i[u"nfipuvessegcod"].Value());
    l[u"nfiltuvemult"].SetAsInteger(qRound(i[u"nfipuvemult"].AsFloat()));
    // Stays 0 for a lot new to the database; GravarLotesNota obtains the real id when the note is
    // written.
    l[u"nfiltid"].SetAsInteger(m_lote.Id);
    l[u"nfiltnumero"].SetAsString(m_lote.Numero);
    l[u"nfiltclassificacao"].SetAsString(m_lote.Classificacao);
    l[u"nfiltvalidade"].SetValue(m_lote.Validade);
    l[u"nfiltqtde"].SetAsInteger(EditLtQtde->text().trimmed().toInt());
    l.Post();
    EditLtNumero->clear();
    EditLtQtde->clear();
    EditLtNumero->setFocus();
    HabilitarDadosLote(false);
}

void TFormNFPedCompra::bbEditarLoteClick()
{
    if (QNfiLote.IsEmpty()
        || !QLote.Locate(QStringLiteral("ltnumero;ltprocod"),
                         QVariantList{QNfiLote[u"nfiltnumero"].AsString(), QNfiLote[u"nfiltprocod"].AsInteger()}))
        return;
    // The old number is kept before the user can change it, since it is what finds the rows to
    // update after the save.
    m_numeroLoteEditado = QLote[u"ltnumero"].AsString();
    QLote.Edit();
    DateValidade->setDate(QLote[u"ltvalidade"].AsDate());
    HabilitarDadosLote(true);
}

// Finishes both uses of the lot data: an edit carries the new data to the rows already entered, a
// new lot gets its first row through GravarLoteItem. m_numeroLoteEditado decides which.
void TFormNFPedCompra::bbGravarLoteClick()
{
    if (!QLote.IsEditing())
        return;
    QLote.UpdateRecord();
    const QString numero = QLote[u"ltnumero"].AsString().trimmed().toUpper();
    if (numero.isEmpty()) {
        MostrarMensagem(QStringLiteral("Preencha o campo número."), tmAdvertencia);
        return;
    }
    QLote[u"ltnumero"].SetAsString(numero);
    QLote[u"ltvalidade"].SetValue(DateValidade->date());
    QLote[u"ltempparcod"].SetAsInteger(QueryNF[u"nfempparcod"].AsInteger());
    // Copied while QLote stands on the saved lot; the row update and m_lote below use these values
    // after the post.
    const QString classificacao = QLote[u"ltclassificacao"].AsString();
    const QDate validade = DateValidade->date();
    const int produto = QLote[u"ltprocod"].AsInteger();
    QLote.Post();
    HabilitarDadosLote(false);
    if (!m_numeroLoteEditado.isEmpty()) {
        // Every row of the product that carried the old number takes the lot's new data.
        TFiltroDesligado todos(QNfiLote);
        // The whole table is walked because other items of the product may carry the lot. Renaming
        // A1 to A2 changes each A1 row of this product, while an A1 of another product keeps its
        // number. Quantities are not touched.
        for (QNfiLote.First(); !QNfiLote.Eof(); QNfiLote.Next())
            if (QNfiLote[u"nfiltprocod"].AsInteger() == produto
                && QNfiLote[u"nfiltnumero"].AsString() == m_numeroLoteEditado) {
                QNfiLote.Edit();
                QNfiLote[u"nfiltnumero"].SetAsString(numero);
                QNfiLote[u"nfiltclassificacao"].SetAsString(classificacao);
                QNfiLote[u"nfiltvalidade"].SetValue(validade);
                QNfiLote.Post();
            }
        m_numeroLoteEditado.clear();
        return;
    }
    // A new lot: attached to the item with the quantity typed.
    m_lote = {0, numero, classificacao, validade};
    EditLtNumero->setText(numero);
    GravarLoteItem();
}

// After confirmation, drops the open lot record or its changes and forgets the number being
// edited, so that the next save is not taken for a rename.
void TFormNFPedCompra::bbCancelarLoteClick()
{
    if (!QLote.IsEditing())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja cancelar o cadastro desse lote?"), tmConfirmacao) != mrYes)
        return;
    QLote.Cancel();
    EditLtNumero->clear();
    m_numeroLoteEditado.clear();
    HabilitarDadosLote(false);
}

// The row's number and quantity go into the entry fields before the question. If the user chooses
// to alter, they stay there, and confirming the entry replaces the row's quantity.
void TFormNFPedCompra::DBGridLotesDblClick()
{
    if (!QNfiLote.Active() || QNfiLote.IsEmpty() || !NotaNova())
        return;
    EditLtNumero->setText(QNfiLote[u"nfiltnumero"].AsString());
    EditLtQtde->setText(QString::number(QNfiLote[u"nfiltqtde"].AsInteger()));
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrExcluir")) {
        // Number and product are read before the delete, because afterwards the current record is
        // no longer this row.
        const QString numero = QNfiLote[u"nfiltnumero"].AsString();
        const int produto = QNfiLote[u"nfiltprocod"].AsInteger();
        QNfiLote.Delete();
        bool usado = false;
        QNfiLote.VisitarRegistros([&](bool) {
            usado = usado || (QNfiLote[u"nfiltnumero"].AsString() == numero
                              && QNfiLote[u"nfiltprocod"].AsInteger() == produto);
        });
        // The last use of a lot in the note takes the lot out of the note too.
        if (!usado && QLote.Locate(QStringLiteral("ltnumero;ltprocod"), QVariantList{numero, produto}))
            QLote.Delete();
        EditLtNumero->clear();
        EditLtQtde->clear();
    } else if (r != QLatin1String("mrAlterar")) {
        EditLtNumero->clear();
    }
}

void TFormNFPedCompra::GroupBoxDadosLoteExit()
{
    if (!QLote.IsEditing())
        return;
    if (!std::exchange(m_loteAvisado, true))
        return;
    MostrarMensagem(QStringLiteral("É necessário gravar ou cancelar as alterações nesse lote."), tmAdvertencia);
    if (QWidget* w = Componentes.Controle<QWidget>(QStringLiteral("DBEditLtNumero")))
        w->setFocus();
}

// Compares each item's quantity with the sum of its lots, in the item's own packaging and without
// the multiplier. An item of 10 passes with lots of 4 and 6 and is refused with 4 and 5. Only the
// first refusal is shown.
bool TFormNFPedCompra::ConferirLotesItens()
{
    if (!QNfiLote.Active())
        return true;
    QString recusa;
    QueryNFI.VisitarRegistros([&](bool) {
        // The visit runs over all items, so once a refusal is set the remaining ones are skipped
        // here and its message is kept.
        if (!recusa.isEmpty())
            return;
        const int produto = QueryNFI[u"nfipprocod"].AsInteger();
        const QVariant segmento = QueryNFI[u"nfipuvessegcod"].Value();
        double soma = 0;
        bool tem = false;
        // An item without a segment counts all lot rows of its product, matching what FiltroItem
        // shows for it.
        QNfiLote.VisitarRegistros([&](bool) {
            if (QNfiLote[u"nfiltprocod"].AsInteger() == produto
                && (segmento.isNull() || QNfiLote[u"nfiltuvessegcod"].AsInteger() == segmento.toInt())) {
                soma += QNfiLote[u"nfiltqtde"].AsFloat();
                tem = true;
            }
        });
        const double qtde = QueryNFI[u"nfiqtde"].AsFloat();
        // Items without lots pass: completeness is the release's check.
        if (tem && ArredondarValor(soma, 4) != ArredondarValor(qtde, 4))
            recusa = QStringLiteral(" A quantitdade do produto não está igual às somas das quantidades dos lotes. \r\n "
                                    "Produto : ")
                     + QString::number(produto) + QStringLiteral("\r\n") + QStringLiteral(" Quantidade calculada nos lotes  : ")
                     + QString::number(soma) + QStringLiteral("\r\n") + QStringLiteral(" Quantidade no item : ")
                     + QString::number(qtde);
    });
    if (recusa.isEmpty())
        return true;
    MostrarMensagem(recusa, tmInformacao);
    return false;
}

// For each lot of the note, settles its id, writes its rows and their stock movements, then adds
// the total to the lot. The order matters: rows and movements both need the id.
void TFormNFPedCompra::GravarLotesNota(int Nota, const QString& Rotina, const QString& Historico)
{
    TDataSet& nf = QueryNF;
    const int empresa = nf[u"nfempparcod"].AsInteger();
    // The packaging of each product's item, named by the lot movements.
    struct TEmbalagem {
        QVariant Codigo;
        QString Descricao, Unidade;
    };
    // Gathered once before the lots are walked, so the description is not queried again for each
    // lot row. An item without a packaging code gives a null code and an empty description.
    QHash<int, TEmbalagem> embalagens;
    QueryNFI.VisitarRegistros([&](bool) {
        const int codigo = QueryNFI[u"nfiuvecod"].AsInteger();
        embalagens.insert(QueryNFI[u"nfipprocod"].AsInteger(),
                          {codigo > 0 ? QVariant(codigo) : QVariant(),
                           codigo > 0 ? AbrirConsultaValor(QStringLiteral("select uvedes from uve where uvecod = :0"),
                                                           codigo)
                                            .toString()
                                      : QString(),
                           QueryNFI[u"nfipuveun"].AsString()});
    });
    // The filter set by SeguirItemLotes would leave only the current item's rows, and the lots of
    // the other items would not be written.
    TFiltroDesligado todos(QNfiLote);
    for (QLote.First(); !QLote.Eof(); QLote.Next()) {
        const QString numero = QLote[u"ltnumero"].AsString();
        const int produto = QLote[u"ltprocod"].AsInteger();
        int id = QLote[u"ltid"].AsInteger();
        if (id == 0) {
            // One lot per company, product and number: one another entry created meanwhile is the one taken.
            id = AbrirConsultaValor(
                     QStringLiteral("insert into lote (lotecod, ltnumero, ltprocod, ltempparcod, ltestoque, ltqtdeentrada, "
                                    "ltclassificacao, ltvalidade, lotedtfab, lotedes) values "
                                    "(nextval(pg_get_serial_sequence('lote', 'lotecod')), :0, :1, :2, 0, 0, :3, :4, "
                                    "current_date, :5) on conflict (ltempparcod, ltprocod, ltnumero) do nothing "
                                    "returning lotecod"),
                     QVariantList{numero, produto, empresa, QLote[u"ltclassificacao"].AsString(),
                                  QLote[u"ltvalidade"].Value(), numero})
                     .toInt();
            // On a conflict the insert returns no row and the id stays 0, so the existing lot is
            // read by the same three columns that make it unique.
            if (id == 0)
                id = AbrirConsultaValor(QStringLiteral("select lotecod from lote where ltempparcod = :0 and ltprocod = "
                                                       ":1 and ltnumero = :2"),
                                        QVariantList{empresa, produto, numero})
                         .toInt();
        }
        double unidades = 0;
        for (QNfiLote.First(); !QNfiLote.Eof(); QNfiLote.Next()) {
            TDataSet& r = QNfiLote;
            // Rows are matched by number and product, not by id, since new lots all have id 0 and
            // two products may use the same number.
            if (r[u"nfiltnumero"].AsString() != numero || r[u"nfiltprocod"].AsInteger() != produto)
                continue;
            // The row takes the id settled above in place of its own nfiltid, which is 0 for a lot
            // registered in this note.
            ExecutarComando(QStringLiteral("insert into nfilote (nfiltnfnum, nfiltnfserie, nfiltnfparcod, "
                                           "nfiltnfempparcod, nfiltprocod, nfiltuvessegcod, nfiltuvemult, nfiltid, "
                                           "nfiltnumero, nfiltqtde, nfiltclassificacao, nfiltvalidade) values (:0, :1, "
                                           ":2, :3, :4, :5, :6, :7, :8, :9, :10, :11)"),
                            QVariantList{nf[u"nfnum"].AsInteger(), nf[u"nfserie"].AsString(), nf[u"nfparcod"].AsInteger(),
                                         empresa, produto, r[u"nfiltuvessegcod"].Value(), r[u"nfiltuvemult"].AsInteger(),
                                         id, numero, r[u"nfiltqtde"].AsFloat(), r[u"nfiltclassificacao"].AsString(),
                                         r[u"nfiltvalidade"].Value()});
            // The lot's stock in the company and its own count move together, with their movement.
            const TEmbalagem e = embalagens.value(produto);
            ExecutarComando(QStringLiteral("select f_insert_estlotemv(:0, :1, :2, cast(:3 as text), cast(:4 as text), "
                                           "cast(:5 as numeric), :6, 'E', :7, cast(:8 as numeric), :9, :10, :11, :12)"),
                            QVariantList{empresa, produto, e.Codigo, e.Descricao, e.Unidade,
                                         r[u"nfiltuvemult"].AsInteger(), id, m_operacao.Status,
                                         r[u"nfiltqtde"].AsFloat(), Rotina, Historico, Nota, Sessao().Usuario});
            // Counted in single units: 5 packages with a multiplier of 12 add 60. The movement
            // above receives quantity and multiplier separately.
            unidades += r[u"nfiltqtde"].AsFloat() * r[u"nfiltuvemult"].AsInteger();
        }
        // Adds to the count instead of setting it, because a known lot may already have earlier
        // entries; coalesce lets a null count start from 0.
        ExecutarComando(QStringLiteral("update lote set ltqtdeentrada = coalesce(ltqtdeentrada, 0) + cast(:0 as numeric) "
                                       "where lotecod = :1"),
                        QVariantList{unidades, id});
    }
}

} // namespace tavoren
