/*
 * Lets the seller find products and put them into the counter order one after another. The query
 * belongs to the data module and not to the form, so FormShow can show rows that are already
 * loaded, and FormClose leaves the selected column there for the next opening. A typed key passes
 * through DBGridBKeyPress, which holds back texts that are still too short, and then goes on to
 * the base's search. InsereItem hands the query, standing on the current row, to the counter
 * screen.
 */
#include "UnPVBalcaoBuscaPro.h"

#include "UnDMPVBalcaoBuscaPro.h"
#include "UnPVBalcao.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

namespace {

// Compares field names without regard to case and returns the first match.
int indiceColuna(const TDBGrid& grade, const char* campo)
{
    for (int i = 0; i < grade.ColumnCount(); ++i)
        if (grade.Columns(i)->FieldName.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
            return i;
    // An unknown field gives the first column, so the caller gets a usable index and needs no test
    // for "not found".
    return 0;
}

} // namespace

// The form keeps only a reference to the counter screen, which therefore has to outlive it. In the
// initialiser list Tela means the parameter, which is why Tela.Empresa() can be passed to the base
// before the member of the same name is bound.
TFormPVBalcaoBuscaPro::TFormPVBalcaoBuscaPro(TFormPVBalcao& Tela, const TContextoBuscaPro& Contexto,
                                             const QString& ValorFiltro, const QString& ColunaFiltro)
    : TFormPVBuscaPro(QStringLiteral("Busca Produto Balcão [v23.03.23.01]"),
                      {{"procod", "Código"},
                       {"proref", "Referência"},
                       {"uvecodbar", "Cod. Barras"},
                       {"prodes", "Produto"},
                       {"uvedes", "Embalagem"},
                       {"vlven", "Pr.Venda"},
                       {"vlvenunit", "Pr.Unit"},
                       {"percdesc", "%Flex"},
                       {"estdisp", "Estoq.Lj 1"},
                       {"estqtdecont", "Estoq.Lj 2"}},
                      Contexto, ValorFiltro, ColunaFiltro, Tela.Empresa()),
      Tela(Tela)
{
    setObjectName(QStringLiteral("FormPVBalcaoBuscaPro"));
    m_semEstoqueTodos = true;
    m_comFoto = true;
    // The counter's own list (the base made the grid over the order search's).
    DsLoc->SetDataSet(&Consulta());
    // While the base constructor runs, a virtual call to Consulta reaches the base's version, so
    // the override takes effect only in this body and the data source has to be pointed at it
    // here.
    DBGridB->SetDataSource(DsLoc);
    StatusBar1->DefinirLarguraPainel(2, 160);
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("F5 para recarregar busca."));
    Escolhido = false;
}

// The query is not owned by the form: closing it or changing its SQL still shows after the form is
// gone.
TQuery& TFormPVBalcaoBuscaPro::Consulta()
{
    return DMPVBalcaoBuscaPro().QueryPro;
}

void TFormPVBalcaoBuscaPro::InsereItem()
{
    TQuery& q = Consulta();
    // This test stands before the clean-up object, so with no rows to take from, the text in the
    // status bar stays.
    if (!q.Active() || q.IsEmpty())
        return;
    // The destructor clears the typed text when the method ends, whether the insertion worked or
    // threw. It runs after the catch block, so the text is still shown while an error is being
    // reported.
    struct Limpa {
        TFormPVBalcaoBuscaPro& f;
        ~Limpa() { f.StatusBar1->DefinirTextoPainel(1, QString()); }
    } limpa{*this};
    // An exception is reported here and not let out into the event loop, and the search stays open
    // for the next product.
    try {
        Tela.InserirProdutoBusca(q);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPVBalcaoBuscaPro::DBGridBDblClick()
{
    InsereItem();
}

void TFormPVBalcaoBuscaPro::DBGridBKeyPress(QChar& Key)
{
    // A description is searched from its third letter, a barcode from its fifth digit.
    const QChar c = Key;
    // The selected index may lie outside the grid's columns. The field name is then empty, the
    // minimum is 1 and the key goes straight to the base.
    const int coluna = DBGridB->SelectedIndex();
    const QString campo = coluna >= 0 && coluna < DBGridB->ColumnCount() ? DBGridB->Columns(coluna)->FieldName.toLower()
                                                                         : QString();
    const int minimo = campo == QLatin1String("prodes") ? 3 : campo == QLatin1String("uvecodbar") ? 5 : 1;
    // Enter (13) and Esc (27) are never held back, however short the text is.
    if (minimo > 1 && AceitaTecla(c) && c != QChar(13) && c != QChar(27)) {
        // Works out what the text will be after this key: Backspace takes the last character off,
        // a leading space is not added, and letters are put in upper case.
        QString texto = TextoBusca();
        if (c == QChar(8))
            texto.chop(1);
        else if (!(c == u' ' && texto.isEmpty()))
            texto += c.toUpper();
        // In "prodes" the text "AB" has 2 of 3 characters, so the key is swallowed and the text
        // only shown; "ABC" goes through and is searched. An empty text, left by deleting the last
        // character, also goes through, so the base still learns that the search was cleared.
        if (!texto.isEmpty() && texto.size() < minimo) {
            Key = QChar();
            StatusBar1->DefinirTextoPainel(1, texto);
            return;
        }
    }
    // Calls TFormPesquisa directly and so passes over whatever TFormPVBuscaPro does with the key.
    TFormPesquisa::DBGridBKeyPress(Key);
}

void TFormPVBalcaoBuscaPro::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Setting the key to 0 marks it as used, and the return keeps the base from handling F5 a
    // second time.
    if (Key == Qt::Key_F5) {
        Key = 0;
        cbSemEstoqueClick();  // reload with "%"
        return;
    }
    TFormPVBuscaPro::FormKeyDown(Key, Shift);
}

void TFormPVBalcaoBuscaPro::Desistir()
{
    Escolhido = false;
    close();
}

void TFormPVBalcaoBuscaPro::GuardarColunaBusca(int coluna)
{
    // Runs only while a preset filter is set. The filter is cleared first, so MontarSQL is called
    // with it already gone; the query is closed before it gets the new text, and it is not
    // reopened here.
    if (!ValorFiltro().isEmpty() && coluna >= 0 && coluna < DBGridB->ColumnCount()) {
        LimparValorFiltro();
        TQuery& q = Consulta();
        q.Close();
        q.SetSQL(ReescreverSQLBusca(MontarSQL(), DBGridB->Columns(coluna)->FieldName, TOrdemBusca::obManter));
    }
    TFormPVBuscaPro::GuardarColunaBusca(coluna);
}

// There are three ways in. A closed query is loaded in full and the cursor goes to the
// description. An open query with a preset filter is loaded again and the cursor goes to the
// reference. An open query without a filter keeps its rows and the column remembered by FormClose.
void TFormPVBalcaoBuscaPro::FormShow()
{
    TFormPesquisa::FormShow();
    Timer1->start();
    try {
        int coluna = DMPVBalcaoBuscaPro().ColunaSelecionada;
        if (!Consulta().Active()) {
            Pesquisar(QStringLiteral("%"));
            coluna = indiceColuna(*DBGridB, "prodes");
        } else if (!ValorFiltro().isEmpty()) {
            Pesquisar(QStringLiteral("%"));
            coluna = indiceColuna(*DBGridB, "proref");
        }
        // The remembered index is forced into the grid's range: with ten columns, -1 becomes 0 and
        // 12 becomes 9.
        DBGridB->SetSelectedIndex(qBound(0, coluna, DBGridB->ColumnCount() - 1));
        // Called explicitly, so that the column's entry handling runs even when the selected index
        // has not changed.
        DBGridBColEnter();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPVBalcaoBuscaPro::FormClose(TCloseAction& Action)
{
    // Kept in the data module because the form does not last; FormShow reads it when the search is
    // opened over a query that is still open.
    DMPVBalcaoBuscaPro().ColunaSelecionada = DBGridB->SelectedIndex();
    Memoria().ColunaPesquisa = {};  // the shared descending order ends with the search
    Escolhido = false;
    TFormPesquisa::FormClose(Action);
}

} // namespace tavoren
