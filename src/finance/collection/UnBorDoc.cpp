/*
 * Creates, shows, excludes and prints a bordereau, a set of titles handed to one recipient.
 * QBordero holds the bordereau on screen and QueryDoc its titles or, during insertion, the free
 * titles to choose from. tbNovoClick starts an insertion, btnSelecionarClick lists free titles,
 * the mark methods set "X" in check, and tbGravarClick sends the keys of the marked titles to
 * GravarBordero. Opening QBordero runs aposRolar, which loads the recipient's name and the titles;
 * mostrarEstado then enables the controls according to Inserindo and the saved state.
 */
#include "UnBorDoc.h"

#include "finance/services/UnBorderoDocumentos.h"
#include "finance/settlement/UnCelulasBaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnDMImpressao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

namespace {

QString Dinheiro(double v) { return FormatFloat(QString::fromLatin1(kFormatoDinheiro), v); }

// The days late of a title: to its payment date, or to today when it has none (never below 0 then).
int DiasAtraso(const QDate& vencimento, const QDateTime& pagamento)
{
    // Can be negative: due on the 10th and paid on the 8th gives -2, paid on the 15th gives 5.
    if (pagamento.isValid())
        return int(vencimento.daysTo(pagamento.date()));
    return int(qMax<qint64>(0, vencimento.daysTo(ObterDataHoraServidor().date())));
}

} // namespace

// A title is free when its docbordcod is 0; a null there would not match. The column text is
// expected to end where a condition can follow at once, as SQLTitulosBordero shows by adding
// docbordcod = :0 without an "and".
TTrechoSQL SQLTitulosLivresBordero(const TFiltroTitulosBordero& f)
{
    TTrechoSQL s(SQLColunasTitulosCobranca(false));
    s += SQLCondicoesTitulosCobranca(f);
    return s + QStringLiteral(" and docbordcod = 0 order by docdvenc,docnum");
}

TTrechoSQL SQLTitulosBordero(int Bordero)
{
    return TTrechoSQL(SQLColunasTitulosCobranca(false) + QStringLiteral("docbordcod = :0 order by docdvenc,docnum"),
                      {Bordero});
}

TFormBorDoc::TFormBorDoc(QWidget* parent)
    : TFormBase(parent), QBordero("select * from bordero where   bordcod = :0"), DsBordero(&QBordero),
      DsDoc(&QueryDoc, false)
{
    QBordero.Name = QStringLiteral("QBordero");
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // The bordereau and its titles are written by the title service; these only hold what the screen shows.
    QBordero.SetCachedUpdates(true);
    QueryDoc.SetCachedUpdates(true);
    m_permissoes = ObterPermissoesTela();
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.DeclararDinheiro({QStringLiteral("docv"), QStringLiteral("valor_pag"), QStringLiteral("docdesc"),
                               QStringLiteral("docjuros")});
    // Runs on each opening, so MostrarBordero and tbNovoClick get the titles and the state
    // refreshed without calling aposRolar themselves.
    QBordero.AfterOpen = [this](TDataSet& d) {
        d[u"bordrespparcod"].SetDisplayLabel(QStringLiteral("Destinatário"));
        aposRolar();
    };
    QBordero.OnNewRecord = [](TDataSet& d) {
        // Code 0 stands for a bordereau not saved yet: mostrarEstado, the exclusion and the
        // printing ask for a code above 0.
        d[u"bordcod"].SetAsInteger(0);
        d[u"bordsta"].SetAsString(QStringLiteral("AA"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormBorDoc(), {{"bordero", &DsBordero}, {"doc", &DsDoc}});
    // aposRolar writes to this edit, so QBordero must not open before it is found.
    EditRCADes = Componentes.Controle<QLineEdit>(QStringLiteral("EditRCADes"));
    // Marking is handed back to this form because a title without an account must stay unmarked.
    m_busca = LigarGradeTitulosCobranca(DBGrid1, QueryDoc, [this] { AlternarMarca(); }, [this] { MarcarTodos(); });
    ComboData->setCurrentIndex(1);
    StatusBar1->DefinirLarguraPainel(0, 200);
    StatusBar1->DefinirLarguraPainel(1, 280);
    StatusBar1->DefinirLarguraPainel(2, 320);
    mostrarEstado();
}

bool TFormBorDoc::Receber() const
{
    // Read on each call, so the property may be set after construction. Unset or blank means
    // receivables, and so does " receber "; other text gives false.
    const QString tipo = property("Tipo").toString().trimmed().toUpper();
    return tipo.isEmpty() || tipo == QLatin1String("RECEBER");
}

bool TFormBorDoc::Inserindo() const { return QBordero.Active() && QBordero.State() == TDataSetState::dsInsert; }

void TFormBorDoc::FormShow()
{
    TFormBase::FormShow();
    // A later showing must keep the dates the user has chosen.
    if (m_mostrada)
        return;
    m_mostrada = true;
    PrepararTela(this);
    const QDate hoje = ObterDataHoraServidor().date();
    DTPVenc1->setDate(hoje);
    DTPVenc2->setDate(hoje);
    mostrarEstado();
}

void TFormBorDoc::mostrarEstado()
{
    const bool inserindo = Inserindo();
    const bool salvo = !inserindo && QBordero.Active() && !QBordero.IsEmpty() && QBordero[u"bordcod"].AsInteger() > 0;
    Componentes.Habilitar(QStringLiteral("filtro"), inserindo);
    Componentes.Habilitar(QStringLiteral("insercao"), inserindo);
    for (const char* nome : {"DBEdit1", "DBEditObs"})
        Componentes.Controle<QWidget>(QLatin1String(nome))->setEnabled(inserindo);
    // A saved bordereau is never altered: only printed or deleted.
    AtualizarBarraFerramentas(&DsBordero, this, m_permissoes.Inserir, false, m_permissoes.Excluir);
    const auto botao = [this](const char* nome) { return Componentes.Controle<QAbstractButton>(QLatin1String(nome)); };
    // Comes after AtualizarBarraFerramentas so that this stricter rule is the one that stays: a
    // bordereau in state "EX" cannot be excluded again.
    botao("tbExcluir")->setEnabled(salvo && m_permissoes.Excluir &&
                                   QBordero[u"bordsta"].AsString().trimmed() != QLatin1String("EX"));
    botao("tbImprimir")->setEnabled(salvo);
    // The toolbar's state text would take the panel of the selected titles' value.
    mostrarTotais();
}

TFiltroTitulosBordero TFormBorDoc::Filtro() const
{
    // The collection type and customer codes are not checked here; btnSelecionarClick reads them
    // through LerCodigoFiltro, which can refuse them.
    TFiltroTitulosBordero f = LerFiltroTitulosCobranca(this);
    f.Receber = Receber();
    f.Empresa = Sessao().Empresa;
    return f;
}

void TFormBorDoc::tbNovoClick()
{
    if (!m_permissoes.Inserir)
        return;
    QueryDoc.Close();
    QBordero.Close();
    // Code 0 does not count as a saved bordereau, so the opening is expected to give an empty set
    // with its fields ready for Append.
    QBordero.SetParams(QVariantList{0});
    AbrirDataSet(QBordero);
    QBordero.Append();
    // The refresh made when QBordero opened came before Append, with Inserindo still false; this
    // one unlocks the filter and the fields.
    mostrarEstado();
    Componentes.Controle<QWidget>(QStringLiteral("DBEdit1"))->setFocus();
}

void TFormBorDoc::btnSelecionarClick()
{
    if (!Inserindo())
        return;
    TFiltroTitulosBordero f = Filtro();
    // Both calls write the number straight into f and return false for text that is not one. A
    // failure stops here, before the list is touched, so its marks remain.
    if (!LerCodigoFiltro(EditTC, f.Cobranca) || !LerCodigoFiltro(EditCli, f.Cliente)) {
        MostrarMensagem(QStringLiteral("Os códigos de cobrança e de cliente aceitam apenas números."), tmAdvertencia);
        return;
    }
    try {
        ReabrirDataSet(QueryDoc, SQLTitulosLivresBordero(f));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // MarcarTodos reads this caption as its on/off state, so a new list starts at off.
    DBGrid1->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    mostrarTotais();
}

void TFormBorDoc::AlternarMarca()
{
    if (!Inserindo() || !QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    if (QueryDoc[u"doc_conta_id"].IsNull()) {
        MostrarMensagem(QStringLiteral("Esse documento não possui uma conta."), tmAdvertencia);
        return;
    }
    // Cached updates keep this edit in the list; the title itself is not written.
    QueryDoc.Edit();
    QueryDoc[u"check"].SetAsString(QueryDoc[u"check"].AsString() == QLatin1String("X") ? QStringLiteral(" ")
                                                                                        : QStringLiteral("X"));
    QueryDoc.Post();
    mostrarTotais();
}

void TFormBorDoc::MarcarTodos()
{
    if (!Inserindo() || !QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    TColumn* coluna = DBGrid1->Columns(0);
    // The column title is the switch: blank marks the titles, "X" clears them, so repeated clicks
    // alternate.
    const bool marcar = coluna->TitleCaption() != QLatin1String("X");
    coluna->SetTitleCaption(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    const QDateTime agora = ObterDataHoraServidor();
    {
        // Keeps the grid from following the cursor through the loop. The block ends before the
        // totals so that the controls are back on by then, also when an exception leaves it.
        TControlesDesligados guarda(QueryDoc);
        for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next()) {
            const bool marca = marcar && !QueryDoc[u"doc_conta_id"].IsNull();
            QueryDoc.Edit();
            QueryDoc[u"check"].SetAsString(marca ? QStringLiteral("X") : QStringLiteral(" "));
            if (marcar)
                QueryDoc[u"docdpag"].SetAsDateTime(agora);
            else
                QueryDoc[u"docdpag"].Clear();
            // When marking, the days run to now; when clearing, to today but not below 0: five
            // days before the due date the first gives -5, the second 0. Neither this nor docdpag
            // goes to the service, which gets just the keys of the titles.
            QueryDoc[u"dias_atraso"].SetAsInteger(
                DiasAtraso(QueryDoc[u"docdvenc"].AsDate(), marcar ? agora : QDateTime()));
            QueryDoc.Post();
        }
        QueryDoc.First();
    }
    mostrarTotais();
}

void TFormBorDoc::mostrarTotais()
{
    // Counted anew from the rows instead of adjusted per click, so whatever changes the marks or
    // the list can simply call it; a closed list shows zeros.
    int n = 0;
    double valor = 0, pago = 0;
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([&](bool) {
            if (QueryDoc[u"check"].AsString() != QLatin1String("X"))
                return;
            ++n;
            valor += QueryDoc[u"docv"].AsFloat();
            pago += QueryDoc[u"valor_pag"].AsFloat();
        });
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Doc selecionados: %1").arg(n));
    StatusBar1->DefinirTextoPainel(1, QStringLiteral("Valor Total Doc selecionados: %1").arg(Dinheiro(valor)));
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("Valor Total Pago Doc selecionados: %1").arg(Dinheiro(pago)));
}

void TFormBorDoc::tbGravarClick()
{
    if (!Inserindo())
        return;
    TBorderoNovo b;
    try {
        // The edit that has the focus may hold a code not yet checked by leaving it, as when the
        // save is called from the keyboard.
        Componentes.ValidarCodigoExistente(QApplication::focusWidget());
        b.Destinatario = QBordero[u"bordrespparcod"].AsInteger();
        if (b.Destinatario <= 0 || !Lookups::DestinatarioBordero.Existe(b.Destinatario)) {
            MostrarMensagem(QStringLiteral("Informe o Destinatário do borderô (um vendedor ou um motorista)."),
                            tmAdvertencia);
            Componentes.Controle<QWidget>(QStringLiteral("DBEdit1"))->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    b.Observacao = QBordero[u"bordobs"].AsString().trimmed();
    b.Usuario = Sessao().Usuario;
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([&](bool) {
            if (QueryDoc[u"check"].AsString() == QLatin1String("X"))
                b.Titulos.append({QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger()});
        });
    if (b.Titulos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um documento!"), tmAdvertencia);
        return;
    }
    int codigo = 0;
    try {
        codigo = GravarBordero(TControleTransacao::ObterDatabase(), b);
    } catch (const std::exception& e) {
        // Nothing was written: the new bordereau stays as typed, its marks kept.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The typed row was never posted; it is dropped so that what appears next is the bordereau
    // read back under the code the service returned.
    QBordero.Cancel();
    MostrarBordero(codigo);
}

void TFormBorDoc::MostrarBordero(int Codigo)
{
    QBordero.Close();
    QBordero.SetParams(QVariantList{Codigo});
    AbrirDataSet(QBordero);
    mostrarEstado();
}

void TFormBorDoc::aposRolar()
{
    MostrarCodigoRegistro(this, QBordero[u"bordcod"]);
    // An empty result counts as 0, which clears the name and closes the titles instead of leaving
    // those of the bordereau shown before.
    const int codigo = QBordero.IsEmpty() ? 0 : QBordero[u"bordcod"].AsInteger();
    EditRCADes->setText(codigo > 0 ? AbrirConsultaValor(QStringLiteral("Select (select pardes from par where "
                                                                        "parcod=bordrespparcod) as rca From bordero "
                                                                        "Where bordcod = :0 "),
                                                        codigo)
                                         .toString()
                                   : QString());
    if (codigo > 0)
        ReabrirDataSet(QueryDoc, SQLTitulosBordero(codigo));
    else
        QueryDoc.Close();
    mostrarEstado();
}

void TFormBorDoc::tbExcluirClick()
{
    if (!m_permissoes.Excluir || Inserindo() || !QBordero.Active() || QBordero.IsEmpty() ||
        QBordero[u"bordcod"].AsInteger() <= 0)
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse borderô?"), tmConfirmacao) != mrYes)
        return;
    // Copied now because MostrarBordero closes QBordero before opening it again.
    const int codigo = QBordero[u"bordcod"].AsInteger();
    try {
        ExcluirBordero(TControleTransacao::ObterDatabase(), codigo, Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Houve um problema com a exclusão desse borderô!") + QString::fromUtf8(e.what()),
                        tmInformacao);
        return;
    }
    MostrarBordero(codigo);
    MostrarMensagem(QStringLiteral("Borderô excluido com sucesso!"), tmInformacao);
}

void TFormBorDoc::tbBuscarClick()
{
    if (Inserindo())
        return;
    // The inner join leaves out a bordereau whose recipient is not in par.
    MostrarPesquisaDataSource(TConsultaBusca(QStringLiteral(
                                  "select bordcod,bordrespparcod,bordsta,pardes as Descrição        from bordero  "
                                  "                                                join par on bordrespparcod = parcod "
                                  "                where cast(bordcod as varchar(254)) like :0              order by "
                                  "pardes")),
                              &DsBordero, nullptr, true);
    mostrarEstado();
}

void TFormBorDoc::tbImprimirClick()
{
    auto* botao = Componentes.Controle<QAbstractButton>(QStringLiteral("tbImprimir"));
    const int codigo = QBordero.Active() && !QBordero.IsEmpty() ? QBordero[u"bordcod"].AsInteger() : 0;
    if (Inserindo() || codigo <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    botao->setEnabled(false);
    const QString destinatario = EditRCADes->text();
    const QString usuario =
        AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), QBordero[u"bordcadusuparcod"].Value())
            .toString();
    // Summed in the database over the titles of this code; coalesce turns the null of no rows into
    // 0.
    const double total =
        AbrirConsultaValor(QStringLiteral("select coalesce(sum(docv), 0) from doc where docbordcod = :0"), codigo)
            .toDouble();
    // The rows the layout prints, as listed.
    struct TLinha {
        QString Vencimento, Documento, NotaFiscal, Parceiro, Valor, Situacao;
    };
    // Copied to text beforehand so that drawing does not depend on the dataset's cursor.
    QList<TLinha> linhas;
    QueryDoc.VisitarRegistros([&](bool) {
        linhas.append({QueryDoc[u"docdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")),
                       QueryDoc[u"docnum"].AsString(), QueryDoc[u"doc_notafiscal"].AsString(),
                       QueryDoc[u"pardes"].AsString(), Dinheiro(QueryDoc[u"docv"].AsFloat()),
                       QueryDoc[u"docsta"].AsString().trimmed()});
    });
    const QString observacao = QBordero[u"bordobs"].AsString();
    try {
        // Names and values pair by position, rcades with destinatario and so on, and the layout
        // reads the last two back with Parametro. The lambda captures locals by reference, so it
        // is valid just while this method runs.
        DMImpressao().ExecutarProjetoRave(
            QStringLiteral("BorderoDoc.RAV"),
            {QStringLiteral("rcades"), QStringLiteral("fundes"), QStringLiteral("qtdeTitulos"),
             QStringLiteral("valorTotal")},
            {destinatario, usuario, QString::number(linhas.size()), Dinheiro(total)},
            [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
                const int largura = pdf.width(), margem = 36;
                int y = margem;
                QFont f = p.font();
                f.setPointSize(13);
                f.setBold(true);
                p.setFont(f);
                // y is the baseline of the last text, and each call moves it first: from 36 the
                // heading falls at 52 and the next two lines at 68 and 80.
                p.drawText(margem, y += 16, QStringLiteral("BORDERÔ DE DOCUMENTOS Nº %1").arg(codigo));
                f.setPointSize(8);
                f.setBold(false);
                p.setFont(f);
                p.drawText(margem, y += 16, e.Parametro(QStringLiteral("EmpDes")));
                p.drawText(margem, y += 12, e.Parametro(QStringLiteral("Data")));
                p.drawText(margem, y += 16, QStringLiteral("Destinatário: ") + destinatario);
                p.drawText(margem, y += 12, QStringLiteral("Emitido por: ") + usuario);
                if (!observacao.trimmed().isEmpty())
                    p.drawText(margem, y += 12, QStringLiteral("Observação: ") + observacao);
                y += 10;
                // Left edges of the cells. On a page 595 wide they are 36, 96, 176, 236, 449 and
                // 529, so the partner column takes up the width that is left.
                const int colunas[] = {margem, margem + 60, margem + 140, margem + 200, largura - margem - 110,
                                       largura - margem - 30};
                const QStringList titulos{QStringLiteral("Vencimento"), QStringLiteral("Doc/Cheque"),
                                          QStringLiteral("N.Fiscal"), QStringLiteral("Parceiro"),
                                          QStringLiteral("Valor"), QStringLiteral("Sta")};
                // t may hold at most six cells, one for each entry of colunas.
                const auto linha = [&](const QStringList& t, bool negrito) {
                    QFont g = p.font();
                    g.setBold(negrito);
                    p.setFont(g);
                    y += 12;
                    // On a page 842 high no row's baseline may pass 806; the next one goes to 48
                    // on a new page, without the headings again.
                    if (y > pdf.height() - margem) {
                        pdf.newPage();
                        y = margem + 12;
                    }
                    for (int i = 0; i < t.size(); ++i) {
                        // A cell ends 4 before the next column, the sixth at the right margin: on
                        // the 595 page the value runs from 449 to 525.
                        const int fim = i + 1 < 6 ? colunas[i + 1] - 4 : largura - margem;
                        const QRect r(colunas[i], y - 10, fim - colunas[i], 12);
                        p.drawText(r, (i == 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                                   p.fontMetrics().elidedText(t[i], Qt::ElideRight, r.width()));
                    }
                };
                linha(titulos, true);
                for (const TLinha& l : linhas)
                    linha({l.Vencimento, l.Documento, l.NotaFiscal, l.Parceiro, l.Valor, l.Situacao}, false);
                y += 8;
                // Goes through linha with six cells so that the total falls under the value column
                // and breaks the page like a title row.
                linha({QStringLiteral("Títulos: ") + e.Parametro(QStringLiteral("qtdeTitulos")), QString(), QString(),
                       QStringLiteral("Total"), e.Parametro(QStringLiteral("valorTotal")), QString()},
                      true);
                y += 40;
                p.drawLine(margem, y, margem + 220, y);
                p.drawText(margem, y + 12, QStringLiteral("Recebido por: ") + destinatario);
            },
            int(linhas.size()));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Reached after a failed report too, because the catch above does not return.
    botao->setEnabled(true);
}

void TFormBorDoc::tbSairClick() { close(); }

void TFormBorDoc::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && Inserindo()) {
        // Clearing Key uses up the Esc, so whatever the answer, it does not go on to close the
        // form.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            // Closing does not run aposRolar, which hangs on AfterOpen, so the title list, the
            // code and the name are cleared here by hand.
            QBordero.Cancel();
            QBordero.Close();
            QueryDoc.Close();
            Componentes.Controle<QLabel>(QStringLiteral("PanelCodigo"))->setText(QStringLiteral(" Código => "));
            EditRCADes->clear();
            mostrarEstado();
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
