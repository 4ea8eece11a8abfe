// The desk's visit lists (TFrmApoio): the user's own visits and the prospects' visits, filtered by bound values,
// and a pending visit served as a new attendance of its client.

#include "UnAtendimentoApoio.h"
#include "UnFrmApoio.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// Fills the two visit lists, turns a pending row into a new attendance, and shows a client's
// visits with their comments. Each filter method copies its controls into a struct, a builder
// turns that into SQL text with bound values, and abrirLista runs it and writes the total. Serving
// a row goes from RealizarVisita1Click to RealizarVisitaSelecionada, with VisitaExterna carrying
// the external flag between them. The detail side is a chain: opening the visits calls
// QueryVisitaAfterScroll, which reopens the comments and calls QComentariosAfterScroll, and that
// ends in MostrarComentario.
void abrirLista(TQuery& Lista, const TTrechoSQL& Sql, QLabel* Total)
{
    // The list is closed before its text changes, since the filter can alter the SQL itself. Text
    // and values come from the same TTrechoSQL, so the placeholders and the bound values stay in
    // step.
    Lista.Close();
    Lista.SetSQL(Sql.Texto);
    Lista.Open(Sql.Valores);
    // The last 0 of the mask makes an empty list show "0" instead of a blank; the comma groups
    // thousands.
    Total->setText(QStringLiteral("Total de visitas: ") + FormatFloat(QStringLiteral("#,##0"), Lista.RecordCount()));
}

} // namespace

// Runs the user's own visits through abrirLista, with the session user as a fixed part of the
// filter that no control on the page can change.
void TFrmApoio::FiltrarVisitas()
{
    TFiltroVisitasApoio f;
    f.Usuario = Sessao().Usuario;
    // Item 1 is "Realizadas"; item 0, or no selection (-1), asks for the pending visits.
    f.Realizadas = ComboSitVisitas->currentIndex() == 1;
    f.Inicio = DataVisitasIni->date();
    f.Fim = DataVisitasFim->date();
    // toInt gives 0 for an empty or non-numeric box, so these three codes reach the builder as 0
    // when nothing valid was typed.
    f.Area = EditAreaVisitas->text().toInt();
    f.Grupo = EditGrupoVisitas->text().toInt();
    f.Cidade = EditCidadeVisitas->text().toInt();
    abrirLista(QVisitas, SQLVisitasApoio(f), LabelTotalVisitas);
}

// Prospect counterpart of FiltrarVisitas: it filters by a chosen vendor and a chosen date column
// instead of by the session user.
void TFrmApoio::FiltrarProspects()
{
    TFiltroProspectsApoio f;
    // With nothing selected the index is -1, which qMax raises to 0, the "Dt. Lançamento" item.
    f.ColunaData = qMax(0, ComboDataProspect->currentIndex());
    f.Realizadas = ComboSitProspect->currentIndex() == 1;
    f.Inicio = DataProspectIni->date();
    f.Fim = DataProspectFim->date();
    // The code is the part of the entry before its first space, so an entry "12 NOME" gives 12.
    // The first entry and no selection both give 0.
    f.Vendedor = CBVendedorProspect->currentIndex() > 0 ? CBVendedorProspect->currentText().section(u' ', 0, 0).toInt() : 0;
    f.Cidade = EditCidadeProspect->text().toInt();
    abrirLista(QProspect, SQLProspectsApoio(f), LabelTotalProspect);
}

// Tells whether the current row of a list may be served: no order is being edited, the list shows
// pending visits, and it is open with at least one row.
bool TFrmApoio::MenuVisitaDisponivel(const TQuery& Lista) const
{
    // The list is recognised by its address, so a query other than QVisitas is judged by the
    // prospect combo.
    const QComboBox* situacao = &Lista == &QVisitas ? ComboSitVisitas : ComboSitProspect;
    return !PedidoEditando() && situacao->currentIndex() == 0 && Lista.Active() && !Lista.IsEmpty();
}

// Asks for confirmation when the visit is external, then leaves the actual work to
// RealizarVisitaSelecionada.
void TFrmApoio::RealizarVisita1Click(TQuery& Lista)
{
    if (!MenuVisitaDisponivel(Lista))
        return;
    // Trimmed because the field may carry padding: "E " still counts as external.
    const bool externa = Lista[u"visitas_nat"].AsString().trimmed() == u"E";
    if (externa
        && MostrarMensagem(QStringLiteral("Este atendimento é externo! Deseja realmente realizar esta visita?"),
                           tmConfirmacao)
               != mrYes)
        return;
    // Set only after the confirmation, so a refusal leaves the flag as it was.
    // RealizarVisitaSelecionada reads it from this member, so it must be set before that call.
    VisitaExterna = externa;
    RealizarVisitaSelecionada(Lista);
}

// Starts a new order for the client of the selected visit and brings the client page up with that
// visit's comment. The availability test is repeated here, so a direct call is covered as well.
void TFrmApoio::RealizarVisitaSelecionada(TQuery& Lista)
{
    if (!MenuVisitaDisponivel(Lista))
        return;
    // Visit, client and external flag are copied to locals before tbNovoClick, so what follows
    // does not depend on the list row or the member surviving that call.
    const int visita = Lista[u"visitas_cod"].AsInteger();
    const int cliente = Lista[u"cliente"].AsInteger();
    const bool externa = VisitaExterna;
    tbNovoClick();
    // Assigned after tbNovoClick so that these values are the ones that stand, and before
    // AbrirComentarioVisitaPedido, which looks at VisitaEmAtendimento first.
    VisitaEmAtendimento = visita;
    VisitaExterna = externa;
    // Reopened with the client's code as its bound value; the scroll handler is then called
    // directly to refresh what depends on the client.
    QueryPar.Close();
    QueryPar.Open(cliente);
    QueryParAfterScroll();
    CarregarLivroCliente();
    // Page 0 is "Cliente" in the outer tabs and "Cadastro" in the inner ones, by their order in
    // the screen declaration.
    PageControlPrincipal->setCurrentIndex(0);
    PageControlCliente->setCurrentIndex(0);
    AbrirComentarioVisitaPedido();
    DsCliStateChange();
}

// Looks for the first row whose clicked column begins with the typed text, ignoring case and outer
// spaces. "sil" finds "Silva" but not "Da Silva". On a match the cursor stays on that row.
void TFrmApoio::DBGridVisitasTitleClick(TDBGrid& Grade, TColumn& Coluna)
{
    TQuery& lista = &Grade == DBGridVisitas ? QVisitas : QProspect;
    TField* campo = Coluna.Field();
    // A column without a field has nothing to compare, and a closed list has no rows to walk.
    if (!campo || !lista.Active())
        return;
    QString texto;
    if (!PerguntarTexto(QStringLiteral("Busca de Cliente"),
                        QStringLiteral("Informe (o/a) ") + Coluna.TitleCaption() + QStringLiteral("."), texto))
        return;
    for (lista.First(); !lista.Eof(); lista.Next())
        if (campo->AsString().trimmed().startsWith(texto.trimmed(), Qt::CaseInsensitive))
            return;
    // The loop has run to the end of the list, so the cursor goes back to the first row before the
    // message.
    lista.First();
    MostrarMensagem(QStringLiteral("Registro não encontrado."), tmInformacao);
}

// Loads the visits of the current client and calls the scroll handler itself, so the note and
// comments below the grid follow at once.
void TFrmApoio::AbrirVisitasCliente()
{
    QueryVisita.Close();
    QueryVisita.Open(CodigoCliente());
    QueryVisitaAfterScroll();
}

void TFrmApoio::QueryVisitaAfterScroll()
{
    // Worked out once and used for both the note and the comments. Without a visit the note is
    // cleared and the comments are reopened with code 0 instead of keeping the previous visit's
    // query open.
    const bool visita = QueryVisita.Active() && !QueryVisita.IsEmpty();
    MemoObsVisitaCli->setPlainText(visita ? QueryVisita[u"visitas_obs"].AsString() : QString());
    QComentarios.Close();
    QComentarios.Open(visita ? QueryVisita[u"visitas_cod"].AsInteger() : 0);
    QComentariosAfterScroll();
}

void TFrmApoio::QComentariosAfterScroll()
{
    MostrarComentario(QComentarios, MemoComentario, MemoResposta, LabelAutorComentario, LabelAutorResposta);
}

void TFrmApoio::AbrirComentarioVisitaPedido()
{
    // The visit of the order shown: the one served by a new order, else the latest that names the order.
    int visita = VisitaEmAtendimento;
    // The database is asked only when no visit is being served and the order has a code. max over
    // no rows is null, which toInt turns into 0, so the query below opens with 0 for an order
    // without a visit.
    if (visita <= 0 && CodigoPedido() > 0)
        visita = AbrirConsultaValor(QStringLiteral("select max(visitas_cod) from visitas where visitas_cod_pedido = :0"),
                                    CodigoPedido())
                     .toInt();
    QComentario.Close();
    QComentario.Open(visita);
    MostrarComentario(QComentario, MemoComentarioVisita, MemoRespostaVisita, LabelAutorComentarioVisita,
                      LabelAutorRespostaVisita);
}

// Shared by the comment panel of the client page and the one on the visits page; the caller passes
// the query and its four widgets. Without a current comment all four are emptied.
void TFrmApoio::MostrarComentario(TQuery& Comentarios, QPlainTextEdit* Comentario, QPlainTextEdit* Resposta,
                                  QLabel* AutorComentario, QLabel* AutorResposta)
{
    // The order of the tests matters: vc_id is read only once the query is known to be open and to
    // have a row.
    const bool ha = Comentarios.Active() && !Comentarios.IsEmpty() && Comentarios[u"vc_id"].AsInteger() > 0;
    // Two columns are selected, so the result is read as a list: position 0 is the comment and
    // position 1 the answer.
    const QVariantList textos =
        ha ? AbrirConsultaValor(QStringLiteral("select vc_comentario, vc_resposta from visita_comentario where "
                                               "vc_id = :0"),
                                Comentarios[u"vc_id"].AsInteger())
                 .toList()
           : QVariantList{};
    // value() gives an empty variant for a missing position, so an empty list clears both memos
    // without a separate branch.
    Comentario->setPlainText(textos.value(0).toString());
    Resposta->setPlainText(textos.value(1).toString());
    // "De: " the author fitted to 13 characters and the date to 11; none without an author.
    const auto autor = [&](const char16_t* Usuario, const char16_t* Data) {
        // ha is tested first, so the query is not read when it has no row. A user code below 1, as
        // for a comment not yet answered, gives an empty label.
        if (!ha || Comentarios[Usuario].AsInteger() < 1)
            return QString();
        const QString nome =
            AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), Comentarios[Usuario].AsInteger())
                .toString()
                .trimmed();
        // The formatted date has 10 characters, one fewer than its width of 11, which leaves one
        // space of padding.
        return QStringLiteral("De: ") + AlinharTexto(nome, 13, u'e', true)
               + AlinharTexto(Comentarios[Data].AsDateTime().toString(QStringLiteral("dd/MM/yyyy")), 11, u'd', true);
    };
    AutorComentario->setText(autor(u"vc_c_usuparcod", u"vc_c_data"));
    AutorResposta->setText(autor(u"vc_r_usuparcod", u"vc_r_data"));
}

} // namespace tavoren
