/*
 * Runs the modal search lists and the validation of typed codes. A validation first runs the keyed
 * statement; only when that finds nothing does it open a list, whose chosen row is copied into the
 * caller's controls or grid fields. The lists share the same steps: the statement goes into the
 * form's query, the pattern "%" is set, the query is opened, the columns are built and the form is
 * shown. TFormPesquisa::Memoria() holds the state common to them: a flag that stops a validation
 * while a search is open, and the last text and column of the list that is kept between calls.
 * ConcluirLookup comes after the fields have been written.
 */
#include "EventosPesquisa.h"

#include "FormL.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QTime>

#include <memory>

namespace tavoren {

namespace {

// MostrarPesquisaMultipla writes this marker in place of a code; ValidarCodigo and
// ObterTextoFiltroVarios recognise it by exact comparison, so all three must use this constant.
const QString kVarios = QStringLiteral("VÁRIOS");

// Clears TFormPesquisa::Memoria().PesquisaAberta however the routine ends.
struct PesquisaEmCurso {
    // While this is set, ValidarCodigo and ValidarCodigoGrade return false at once, so a field
    // validated while a list is open does not open a second one. It is a flag and not a count: the
    // first guard destroyed clears it.
    PesquisaEmCurso() { TFormPesquisa::Memoria().PesquisaAberta = true; }
    ~PesquisaEmCurso() { TFormPesquisa::Memoria().PesquisaAberta = false; }
};

// The parameters of a keyed SELECT: the code :0, then the lookup's own values :1, :2 ... by their numbers (none: the
// code alone).
QVariant ComValores(const QString& sqlChave, const QString& codigo, const QVariantList& valores)
{
    return valores.isEmpty() ? QVariant(codigo) : QVariant(ValoresPorNumeroMarcador(sqlChave, QVariantList{codigo} + valores));
}

bool Vazios(const TControles& c)
{
    // Only the first entry decides: a list that begins with null counts as having no controls,
    // whatever follows. Null entries further on are possible, which is why the loops test each
    // widget.
    return c.isEmpty() || c.first() == nullptr;
}

int Quantos(const TControles& c)
{
    return Vazios(c) ? 0 : int(c.size());
}

void Focar(QWidget* w)
{
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

void LimparAlvos(const TControles& alvos, const TControles& extras)
{
    if (!Vazios(alvos))
        for (QWidget* w : alvos)
            if (w)
                DefinirTextoControle(w, QString());
    if (!Vazios(extras))
        for (QWidget* w : extras)
            if (w)
                DefinirTextoControle(w, QString());
    if (!Vazios(alvos)) {
        // A data-bound edit takes the focus through its field; other widgets, or an edit without a
        // field, get it directly and only when visible and enabled.
        if (auto* e = qobject_cast<TDBEdit*>(alvos.first()); e && e->Field())
            e->Field()->FocusControl();
        else
            Focar(alvos.first());
    }
}

QStringList Textos(const TControles& c)
{
    QStringList t;
    if (!Vazios(c))
        for (QWidget* w : c)
            t << (w ? TextoControle(w) : QString());
    // A null control gives an empty text, so the result keeps one entry per control. Callers
    // compare two such lists, taken before and after the fill, to see whether anything changed.
    return t;
}

} // namespace

// Grid columns of a list: titles (TituloColunaPesquisa) and widths from the caller's data source, else from the
// type; the last column widened to fill the grid.
void MontarColunas(TFormPesquisa& form, TDataSource* fonte, bool regraTamanho, bool alinharEsquerda,
                   int primeira, const QStringList& largurasFixas60)
{
    TDBGrid* grade = form.DBGridB;
    TQuery& q = form.Consulta();
    grade->LimparColunas();
    int soma = 0;
    for (int i = primeira; i < q.FieldCount(); ++i) {
        const TField& f = q.Fields(i);
        TColumn& c = *grade->AdicionarColuna(f.FieldName(), TituloColunaPesquisa(form.Busca(), i, fonte, f.FieldName()));
        // Widths are counted in characters and turned into pixels at 7 each. The caller's own
        // field comes first, then the result field's size if regraTamanho is set and it is 1 to
        // 29, then the type. A string of size 10 unknown to the caller gets 70 pixels with the
        // rule and 245 without it.
        int largura = ObterLarguraCampo(fonte, f.FieldName());
        if (largura == 0 && regraTamanho && f.Size() >= 1 && f.Size() <= 29)
            largura = f.Size();
        if (largura == 0)
            largura = ObterLarguraTipoCampo(f.DataType());
        c.SetWidth(7 * largura);
        if (largurasFixas60.contains(f.FieldName(), Qt::CaseInsensitive))
            c.SetWidth(60);
    }
    // Done after the loop because the vector needs one entry for each column of the finished grid.
    if (alinharEsquerda)
        form.Alinhamentos.assign(size_t(grade->ColumnCount()), Qt::AlignLeft);
    const int n = grade->ColumnCount();
    if (n > 0) {
        for (int i = 0; i < n - 1; ++i)
            soma += grade->Columns(i)->Width();
        TColumn& ultima = *grade->Columns(n - 1);
        const int larguraGrade = form.width() - 4;
        // The last column takes the space left over, less 22 pixels, and is never narrowed here.
        // With a form 604 wide, 300 taken by the other columns and a last one of 105, 405 is below
        // 578, so the last becomes 278. A column fixed at 60 keeps its width.
        if (!largurasFixas60.contains(ultima.FieldName, Qt::CaseInsensitive)
            && ultima.Width() + soma < larguraGrade - 22)
            ultima.SetWidth(larguraGrade - soma - 22);
    }
}

namespace {

// Shows a list modally and makes sure it went through its close handler.
int Exibir(TFormPesquisa& form)
{
    const int r = form.ShowModal();
    if (form.isVisible())
        form.close();
    return r;
}

void Preencher(TQuery& q, const TControles& alvos, const TControles& extras, bool doPrimeiro)
{
    // Targets and extras are read as one run of columns, counted from the left with doPrimeiro and
    // from the right without it. With five columns, one target and two extras, the left count uses
    // columns 0, 1 and 2, the right count 2, 3 and 4. An index outside the result is skipped and
    // its control keeps its text.
    const int n = Quantos(alvos);
    const int m = Quantos(extras);
    const int colunas = q.FieldCount();
    auto escrever = [&](QWidget* w, int coluna) {
        if (w && coluna >= 0 && coluna < colunas)
            DefinirTextoControle(w, ConverterVarianteTexto(q.Fields(coluna).Value()));
    };
    for (int i = 0; i < n; ++i)
        escrever(alvos[i], doPrimeiro ? i : colunas - m - n + i);
    for (int j = 0; j < m; ++j)
        escrever(extras[j], doPrimeiro ? n + j : colunas - m + j);
}

// What true means to the caller: PorEscolha reports that a row was taken, even the one already in
// the fields; PorMudanca reports that the targets' texts differ afterwards.
enum class TResultadoLista { PorEscolha, PorMudanca };

// The common road of the TFormL lists.
bool ListaFormL(TDataSource* fonte, const TControles& alvos, const TControles& extras, TConsultaBusca sql,
                bool moverProximo, bool doPrimeiro, bool limitar, bool regraTamanho, TResultadoLista resultado,
                const QString& campoDestaque = {}, const QString& valorDestaque = {}, const QColor& cor = {},
                bool destaque = false)
{
    PesquisaEmCurso emCurso;
    auto form = std::make_unique<TFormL>();
    // The statement is the function's own copy, so the limit set here does not reach the caller's
    // object.
    form->DefinirBusca(sql.Limitar(limitar, 50));
    if (destaque) {
        form->CampoDestaque = campoDestaque;
        form->ValorDestaque = valorDestaque;
        form->CorDestaque = cor;
        form->DestaqueAtivo = true;
    }
    // The pattern goes into a parameter of the query, so the form must have received its statement
    // first. "%" matches any text and opens the list unfiltered.
    DefinirPadraoBusca(form->QueryLoc, QStringLiteral("%"));
    AbrirDataSet(form->QueryLoc);
    if (form->QueryLoc.IsEmpty()) {
        MostrarMensagem(sql.MensagemVazia(), tmInformacao);
        // With nothing to choose from, the typed code cannot stand: targets and extras are emptied
        // and the first target gets the focus back.
        LimparAlvos(alvos, extras);
        return false;
    }
    MontarColunas(*form, fonte, regraTamanho, false);
    // Taken before Preencher overwrites the targets; PorMudanca compares against it.
    const QStringList antes = Textos(alvos);
    Exibir(*form);
    // A query that is no longer open after the list closes means that no row was taken. Nothing
    // has been written yet, so the controls keep their texts.
    if (!form->QueryLoc.Active()) {
        if (!Vazios(alvos))
            Focar(alvos.first());
        return false;
    }
    Preencher(form->QueryLoc, alvos, extras, doPrimeiro);
    ConcluirLookup();
    if (moverProximo && !Vazios(alvos))
        FocarProximoControle(alvos.first());
    if (resultado == TResultadoLista::PorEscolha)
        return true;
    return Textos(alvos) != antes;
}

bool EmEdicaoOuInsercao(const TDataSet& ds)
{
    return ds.IsEditing();
}

void PorEmEdicao(TDataSet& ds)
{
    if (!EmEdicaoOuInsercao(ds))
        ds.Edit();
}

} // namespace

void ConcluirLookup()
{
    // Reached after a row or a known code has filled the fields, and also after an empty code has
    // cleared them. A cancelled or empty list does not come here.
    TFormPesquisa::Memoria().LookupConcluido = true;
    AtivarMemoriaCodigo();
}

QString AjustarLimiteSQL(QString sql, bool limitar, int limite)
{
    // Trailing spaces go first so that the semicolon is the last character and can be removed.
    // "select a from t;  " becomes "select a from t limit 50;" when limited and "select a from t"
    // otherwise. A text that already contains " limit " keeps its own.
    while (!sql.isEmpty() && sql.back().isSpace())
        sql.chop(1);
    if (sql.endsWith(u';'))
        sql.chop(1);
    if (limitar && !sql.contains(QLatin1String(" limit ")))
        sql += QStringLiteral(" limit %1;").arg(limite);
    return sql;
}

// ---- search routines ---------------------------------------------------------------------------------------------

bool MostrarPesquisa(TDataSource* fonte, const TControles& alvos, const TControles& extras, const TConsultaBusca& sql,
                     bool moverProximo, bool doPrimeiro, bool limitar)
{
    // This variant lets a column's declared size set its width and returns true for any row taken.
    return ListaFormL(fonte, alvos, extras, sql, moverProximo, doPrimeiro, limitar, true,
                      TResultadoLista::PorEscolha);
}

bool MostrarPesquisaControles(const TControles& alvos, const TControles& extras, const TConsultaBusca& sql,
                              bool moverProximo, bool doPrimeiro, bool limitar)
{
    // Without a data source, the titles and widths come from the statement, the column names and
    // the types alone.
    return ListaFormL(nullptr, alvos, extras, sql, moverProximo, doPrimeiro, limitar, false,
                      TResultadoLista::PorMudanca);
}

bool MostrarPesquisaFiltro(TDataSource* fonte, const TControles& alvos, const TControles& extras,
                           const TConsultaBusca& sql, bool moverProximo, bool doPrimeiro, const QString& campoDestaque,
                           const QString& valorDestaque, const QColor& corDestaque, bool limitar)
{
    return ListaFormL(fonte, alvos, extras, sql, moverProximo, doPrimeiro, limitar, false,
                      TResultadoLista::PorMudanca, campoDestaque, valorDestaque, corDestaque, true);
}

bool MostrarPesquisaFiltroEdits(TDataSource* fonte, const TControles& alvos, const TControles& extras,
                                const QString& sql, bool moverProximo, bool doPrimeiro,
                                const QString& campoDestaque, const QString& valorDestaque,
                                const QColor& corDestaque, bool limitar)
{
    PesquisaEmCurso emCurso;
    auto form = std::make_unique<TFormL4>();
    form->CampoDestaque = campoDestaque;
    form->ValorDestaque = valorDestaque;
    form->CorDestaque = corDestaque;
    form->DestaqueAtivo = true;
    TQuery& q = DMLoc().QueryLoc;
    const QString texto = AjustarLimiteSQL(sql, limitar, 50);
    // The query belongs to DMLoc() and stays open between calls. The same text finds it as the
    // last list left it and reads nothing again; another text, or a closed query, loads it anew.
    const bool mudou = texto != TFormPesquisa::Memoria().UltimaBuscaSQL || !q.Active();
    if (mudou) {
        TFormPesquisa::Memoria().UltimaBuscaSQL = texto;
        q.Close();
        q.SetSQL(texto);
        DefinirPadraoBusca(q, QStringLiteral("%"));
        AbrirDataSet(q);
        // The remembered text and column belong to the former statement, so they are dropped when
        // a new one is loaded.
        TFormPesquisa::Memoria().UltimaBuscaTexto.clear();
        TFormPesquisa::Memoria().UltimaBuscaColuna = 0;
        if (q.IsEmpty()) {
            MostrarMensagem(QStringLiteral("Listagem vazia!"), tmInformacao);
            LimparAlvos(alvos, extras);
            return false;
        }
    }
    MontarColunas(*form, fonte, false, false);
    // The remembered column is capped at the last one the grid has.
    form->DBGridB->SetSelectedIndex(qMin(TFormPesquisa::Memoria().UltimaBuscaColuna, form->DBGridB->ColumnCount() - 1));
    form->StatusBar1->DefinirTextoPainel(1, TFormPesquisa::Memoria().UltimaBuscaTexto);
    const QStringList antes = Textos(alvos);
    Exibir(*form);
    // The shared query remains open whether or not a row was taken, so its state says nothing here
    // and the form's own flag decides.
    if (!form->Escolhido) {
        if (!Vazios(alvos))
            Focar(alvos.first());
        return false;
    }
    Preencher(q, alvos, extras, doPrimeiro);
    ConcluirLookup();
    if (moverProximo && !Vazios(alvos))
        FocarProximoControle(alvos.first());
    return Textos(alvos) != antes;
}

bool MostrarPesquisaMultipla(TDataSource* fonte, const TControles& alvos, const TControles& extras,
                             const TConsultaBusca& sql, bool moverProximo, bool /*doPrimeiro*/, bool limitar)
{
    PesquisaEmCurso emCurso;
    auto form = std::make_unique<TFormLAvanc>();
    TConsultaBusca busca = sql;
    // The check column is put in front of a copy of the statement and starts empty on each row. It
    // moves the statement's own columns by one, which is why the targets are read from field 1 on.
    form->DefinirBusca(busca.ComColunaInicial({"cast('' as varchar(1))", "check"}).Limitar(limitar, 50));
    TQuery& q = form->QueryLoc;
    DefinirPadraoBusca(q, QStringLiteral("%"));
    q.Open();
    if (q.IsEmpty()) {
        MostrarMensagem(busca.MensagemVazia(), tmInformacao);
        LimparAlvos(alvos, extras);
        return false;
    }
    MontarColunas(*form, fonte, false, false);
    // Follows MontarColunas, which has just given the check column a title and a width like any
    // other.
    form->DBGridB->Columns(0)->SetTitleCaption(QString());
    form->DBGridB->Columns(0)->SetWidth(20);
    Exibir(*form);
    if (!form->Escolhido || !q.Active()) {
        if (!Vazios(alvos))
            Focar(alvos.first());
        return false;
    }
    const int n = Quantos(alvos);
    const int m = Quantos(extras);
    TControlesDesligados controles(q);
    q.SetFilter(QStringLiteral(" check = 'X' "));
    q.SetFiltered(true);
    // Declared after controles and therefore destroyed before it: on leaving, the filter is lifted
    // first, and controles ends after that.
    struct SemFiltro {
        TQuery& q;
        ~SemFiltro() { q.SetFiltered(false); }
    } semFiltro{q};
    QString lista;
    // Goes through the marked rows once per target column, so the values are grouped by column.
    // With one target and rows 3 and 7 marked, the text is "3,7," and then "3,7" once the last
    // comma is cut.
    for (int k = 1; k <= n && k < q.FieldCount(); ++k)
        for (q.First(); !q.Eof(); q.Next())
            lista += ConverterVarianteTexto(q.Fields(k).Value()) + QLatin1Char(',');
    if (lista.endsWith(u','))
        lista.chop(1);
    // The loops above end past the last row, so the query returns to the first marked one before
    // its fields are read.
    q.First();
    if (!lista.contains(u',')) {
        if (n > 0)
            DefinirTextoControle(alvos.first(), ConverterVarianteTexto(q.Fields(1).Value()));
        // The extras follow the targets in the result: with one target, the first extra reads
        // field 2.
        for (int j = 0; j < m; ++j)
            if (extras[j] && n + 1 + j < q.FieldCount())
                DefinirTextoControle(extras[j], ConverterVarianteTexto(q.Fields(n + 1 + j).Value()));
    } else {
        // With several values the first target shows the marker and the first extra holds the
        // list, the pair that ObterTextoFiltroVarios turns back into a filter text. Other targets
        // and extras are left as they were.
        if (n > 0)
            DefinirTextoControle(alvos.first(), kVarios);
        if (m > 0)
            DefinirTextoControle(extras.first(), lista);
    }
    ConcluirLookup();
    if (moverProximo && n > 0)
        FocarProximoControle(alvos.first());
    return true;
}

bool MostrarPesquisaGrade(TDBGrid* grade, const QList<TField*>& alvos, const TConsultaBusca& sql, bool avancarColuna,
                          bool doPrimeiro)
{
    PesquisaEmCurso emCurso;
    if (!grade || grade->ReadOnly() || !grade->DataSet())
        return false;
    TDataSet& ds = *grade->DataSet();
    auto form = std::make_unique<TFormL>();
    form->DefinirBusca(sql);
    DefinirPadraoBusca(form->QueryLoc, QStringLiteral("%"));
    form->QueryLoc.Open();
    TField* selecionado = grade->SelectedField();
    const bool temAlvos = !alvos.isEmpty() && alvos.first();
    if (form->QueryLoc.IsEmpty()) {
        MostrarMensagem(sql.MensagemVazia(), tmInformacao);
        // An empty list clears the selected field and the targets, which needs the dataset in edit
        // mode first.
        PorEmEdicao(ds);
        if (selecionado)
            selecionado->Clear();
        if (temAlvos)
            for (TField* f : alvos)
                if (f)
                    f->Clear();
        return false;
    }
    MontarColunas(*form, grade->DataSource(), false, false);
    Exibir(*form);
    // Leaves before PorEmEdicao, so closing the list without a choice does not put the caller's
    // dataset into edit mode.
    if (!form->QueryLoc.Active())
        return false;
    TQuery& q = form->QueryLoc;
    const QString antes = selecionado ? selecionado->Text() : QString();
    PorEmEdicao(ds);
    const int colunas = q.FieldCount();
    // From the left, the selected field takes column 0 and the targets take 1, 2 and so on.
    // Otherwise the selected field takes the last column but one and each target takes the last:
    // with four columns, that is 2 and 3.
    if (doPrimeiro) {
        if (selecionado)
            selecionado->SetValue(q.Fields(0).Value());
        if (temAlvos)
            for (int j = 0; j < alvos.size(); ++j)
                if (alvos[j] && j + 1 < colunas)
                    alvos[j]->SetValue(q.Fields(j + 1).Value());
    } else {
        if (selecionado && colunas >= 2)
            selecionado->SetValue(q.Fields(colunas - 2).Value());
        if (temAlvos)
            for (TField* f : alvos)
                if (f)
                    f->SetValue(q.Fields(colunas - 1).Value());
    }
    ConcluirLookup();
    if (avancarColuna) {
        // The next editable column, as Enter in the grid would.
        for (int c = grade->SelectedIndex() + 1; c < grade->ColumnCount(); ++c) {
            const TField* f = grade->Columns(c)->Field();
            if (f && !f->ReadOnly() && !grade->Columns(c)->ReadOnly()) {
                grade->SetSelectedIndex(c);
                break;
            }
        }
    }
    // True only if the selected field's text changed; choosing the row whose code was already
    // there gives false.
    return selecionado && selecionado->Text() != antes;
}

namespace {

bool ListagemFormL2(TConsultaBusca sql, TDataSource* fonte, TField* focar, bool limitar, const QString& campoCor,
                    const QStringList& valores, const QList<QColor>& cores, bool colorir, bool layoutFixo,
                    bool vermelhoInativos)
{
    // Unlike the lists above, this one neither sets PesquisaAberta nor copies a row into fields:
    // the caller gets only whether the form ended with mrOk.
    auto form = std::make_unique<TFormL2>();
    // The label is shown only if the caller asks for it and red is really among the colours in
    // use.
    form->Label2->setVisible(colorir && vermelhoInativos && cores.contains(QColor(Qt::red)));
    form->FonteChamador = fonte;
    form->DefinirBusca(sql.Limitar(limitar, 200));
    DefinirPadraoBusca(form->QueryLoc, QStringLiteral("%"));
    form->QueryLoc.Open();
    // No message box interrupts these listings; an empty one whose caller knows why says it above its grid.
    if (form->QueryLoc.IsEmpty() && sql.MensagemVazia() != TConsultaBusca().MensagemVazia())
        form->MostrarVazia(sql.MensagemVazia());
    if (colorir) {
        form->CampoCor = campoCor;
        form->ValoresCor = valores;
        form->CoresValor = cores;
        form->ColorirLinhas = true;
        form->LayoutFixo = layoutFixo;
    }
    MontarColunas(*form, fonte, false, true, 0,
                  colorir ? QStringList{QStringLiteral("bloqueado"), QStringLiteral("status")} : QStringList{});
    const bool ok = Exibir(*form) == mrOk;
    // The focus goes to the given field whether the list was accepted or not.
    if (focar)
        focar->FocusControl();
    return ok;
}

} // namespace

bool MostrarPesquisaDataSource(const TConsultaBusca& sql, TDataSource* fonte, TField* focar, bool limitar)
{
    return ListagemFormL2(sql, fonte, focar, limitar, {}, {}, {}, false, false, false);
}

bool MostrarPesquisaCampos(const TConsultaBusca& sql, TDataSource* fonte, const QString& campoCor,
                           const QStringList& valores, const QList<QColor>& cores, TField* focar, bool limitar,
                           bool layoutFixo, bool vermelhoInativos)
{
    return ListagemFormL2(sql, fonte, focar, limitar, campoCor, valores, cores, true, layoutFixo, vermelhoInativos);
}

// ---- code validation ---------------------------------------------------------------------------------------------

bool ResultadoVazio(const QVariant& textos)
{
    // These are texts as ConverterVarianteTexto writes them, so a value has to be converted before
    // it is tested. Of a list only the first entry counts: ("0", "ABC") is empty, and so is a list
    // without entries.
    static const QStringList vazios = {QString(),
                                       QStringLiteral("0"),
                                       QStringLiteral("0,00"),
                                       QStringLiteral("00:00"),
                                       QStringLiteral("01/01/1500"),
                                       QStringLiteral("01/01/1500 00:00"),
                                       QStringLiteral("01/01/1500 00:00:00"),
                                       QStringLiteral("30/12/1899 00:00:00")};
    const QString primeiro = textos.typeId() == QMetaType::QVariantList
        ? (textos.toList().isEmpty() ? QString() : textos.toList().first().toString())
        : textos.toString();
    return vazios.contains(primeiro);
}

std::optional<bool> PreencherDescricoesCodigo(const QString& codigo, const TControles& descricoes,
                                              const QString& sqlChave, const QVariantList& valores, TDatabase* banco)
{
    // Three results are possible: false for an empty code, whose descriptions are cleared; nullopt
    // for a code not found, with nothing written, so that the caller may open a list; true once
    // the descriptions are filled.
    if (codigo.isEmpty()) {
        for (int i = 0; i < Quantos(descricoes); ++i)
            DefinirTextoControle(descricoes[i], QString());
        ConcluirLookup();
        return false;
    }
    const QVariant parametros = ComValores(sqlChave, codigo, valores);
    const QVariant valor = ConverterResultadoTexto(banco ? AbrirConsultaValor(*banco, sqlChave, parametros)
                                                         : AbrirConsultaValor(sqlChave, parametros));
    if (ResultadoVazio(valor))
        return std::nullopt;
    if (valor.typeId() == QMetaType::QVariantList) {
        const QVariantList v = valor.toList();
        // Stops at the shorter of the two: surplus values are ignored, and surplus controls keep
        // their text.
        for (int i = 0; i < Quantos(descricoes) && i < v.size(); ++i)
            DefinirTextoControle(descricoes[i], v[i].toString());
    } else if (!Vazios(descricoes)) {
        DefinirTextoControle(descricoes.first(), valor.toString());
    }
    ConcluirLookup();
    return true;
}

namespace {

bool ValidarCodigo(TDataSource* fonte, QWidget* codigo, const TControles& descricoes, const QString& sqlChave,
                   const TConsultaBusca& sqlPesquisa, QAbstractButton* botao, bool doPrimeiro, bool limitar,
                   bool multiplo, const QVariantList& valores)
{
    if (TFormPesquisa::Memoria().PesquisaAberta)
        return false;
    QString texto = TextoControle(codigo);
    if (multiplo) {
        const QString digitos = ExtrairDigitos(texto);
        if (digitos.isEmpty()) {
            // A text without digits opens the multiple list, unlimited, unless it is the marker of
            // an earlier multiple choice, which stands as it is. Either way the answer is true,
            // even if the list was cancelled.
            if (texto != kVarios)
                MostrarPesquisaMultipla(fonte, {codigo}, descricoes, sqlPesquisa, false, doPrimeiro, false);
            return true;
        }
        if (digitos != texto)
            DefinirTextoControle(codigo, digitos);
        texto = digitos;
    }
    // An empty code also ends here, with false; only a code that was not found goes on to the
    // list.
    if (const std::optional<bool> conhecido = PreencherDescricoesCodigo(texto, descricoes, sqlChave, valores))
        return *conhecido;
    // The focus moves on after the choice only if it was on the button when the list was called.
    const bool mover = botao && codigo->window()->focusWidget() == botao;
    return MostrarPesquisa(fonte, {codigo}, descricoes, sqlPesquisa, mover, doPrimeiro, limitar);
}

} // namespace

bool ValidarCodigoCampo(TDataSource* fonte, QWidget* codigo, const TControles& descricoes, const QString& sqlChave,
                        const TConsultaBusca& sqlPesquisa, QAbstractButton* botao, bool doPrimeiro, bool limitar,
                        const QVariantList& valores)
{
    return ValidarCodigo(fonte, codigo, descricoes, sqlChave, sqlPesquisa, botao, doPrimeiro, limitar, false, valores);
}

bool ValidarCodigoCampoMultiplo(TDataSource* fonte, QWidget* codigo, const TControles& descricoes,
                                const QString& sqlChave, const TConsultaBusca& sqlPesquisa, QAbstractButton* botao,
                                bool doPrimeiro, bool limitar, const QVariantList& valores)
{
    return ValidarCodigo(fonte, codigo, descricoes, sqlChave, sqlPesquisa, botao, doPrimeiro, limitar, true, valores);
}

bool ValidarCodigoGrade(TDBGrid* grade, const QList<TField*>& alvos, const QString& sqlChave,
                        const TConsultaBusca& sqlPesquisa, bool doPrimeiro, const QVariantList& valores)
{
    if (TFormPesquisa::Memoria().PesquisaAberta || !grade || !grade->DataSet())
        return false;
    TDataSet& ds = *grade->DataSet();
    TField* campo = grade->SelectedField();
    if (!campo)
        return false;
    const bool temAlvos = !alvos.isEmpty() && alvos.first();
    // A cleared code clears its targets too, so that no description of the former code stays in
    // the row.
    if (campo->IsNull()) {
        PorEmEdicao(ds);
        if (temAlvos)
            for (TField* f : alvos)
                if (f)
                    f->Clear();
        ConcluirLookup();
        return false;
    }
    // Both forms are needed: the text decides whether anything was found, while the fields receive
    // the raw value with its type instead of a formatted number or date.
    const QVariant bruto = AbrirConsultaValor(sqlChave, ComValores(sqlChave, campo->AsString(), valores));
    const QVariant valor = ConverterResultadoTexto(bruto);
    if (!ResultadoVazio(valor)) {
        PorEmEdicao(ds);
        if (temAlvos) {
            if (bruto.typeId() == QMetaType::QVariantList) {
                const QVariantList v = bruto.toList();
                for (int i = 0; i < alvos.size() && i < v.size(); ++i)
                    if (alvos[i])
                        alvos[i]->SetValue(v[i]);
            } else {
                alvos.first()->SetValue(bruto);
            }
        }
        ConcluirLookup();
        return true;
    }
    // Every false from the list leads to Abort(): a read-only grid, an empty list, no row taken,
    // or a row that leaves the code's text as it was.
    if (!MostrarPesquisaGrade(grade, alvos, sqlPesquisa, false, doPrimeiro))
        Abort();
    return true;
}

// ---- helpers -----------------------------------------------------------------------------------------------------

QString TituloColunaPesquisa(const TConsultaBusca& busca, int coluna, TDataSource* fonte, const QString& campo)
{
    // A caption of the caller's field: its label when it is one (not the bare name).
    if (fonte && fonte->DataSet())
        if (const TField* f = fonte->DataSet()->FindField(campo);
            f && f->DisplayLabel().compare(campo, Qt::CaseInsensitive) != 0)
            return f->DisplayLabel();
    // The next sources apply only to a statement in parts, in this order: the column's own title,
    // the title known for its name, its name capitalised, its position. A written statement goes
    // straight to ObterTituloCampo.
    if (busca.EmPartes() && coluna >= 0 && coluna < busca.Colunas().size()) {
        const TColunaBusca& c = busca.Colunas()[coluna];
        if (!c.Titulo.isEmpty())
            return c.Titulo;
        if (QString t = TituloColuna(c.NomeResultado()); !t.isEmpty())
            return t;
        if (!c.Nome.isEmpty()) { // the caption it is selected as ("Código")
            QString t = c.Nome;
            t[0] = t[0].toUpper();
            return t;
        }
        // A lookup's list: its code, then what the code names.
        const int primeira = busca.Colunas().first().Nome == QLatin1String("check") ? 1 : 0;
        // With a check column in front, "Código" titles column 1 and "Descrição" column 2; without
        // it, 0 and 1. Later columns fall through to ObterTituloCampo.
        if (coluna == primeira)
            return QStringLiteral("Código");
        if (coluna == primeira + 1)
            return QStringLiteral("Descrição");
    }
    return ObterTituloCampo(fonte, campo);
}

QString ObterTituloCampo(TDataSource* fonte, const QString& campo)
{
    // A field without a caption of its own shows its bare name as its label: the name then titles it as written.
    if (fonte && fonte->DataSet())
        if (const TField* f = fonte->DataSet()->FindField(campo);
            f && f->DisplayLabel().compare(campo, Qt::CaseInsensitive) != 0)
            return f->DisplayLabel();
    if (QString t = TituloColuna(campo); !t.isEmpty())
        return t;
    // The last resort makes a title from the name itself: "data_baixa" becomes "Data baixa".
    QString t = campo;
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    t.replace(u'_', u' ');
    return t;
}

int ObterLarguraCampo(TDataSource* fonte, const QString& campo)
{
    if (fonte && fonte->DataSet())
        if (const TField* f = fonte->DataSet()->FindField(campo))
            return f->DisplayWidth();
    // Zero means that the caller has no such field, and sends MontarColunas on to its next rule.
    return 0;
}

int ObterLarguraTipoCampo(TFieldType tipo)
{
    // Characters, not pixels: MontarColunas turns the 35 of a text column into 245 pixels.
    switch (tipo) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftBlob:
    case TFieldType::ftFixedChar:
        return 35;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftDate:
    case TFieldType::ftLargeint:
        return 15;
    case TFieldType::ftBoolean:
        return 5;
    case TFieldType::ftTime:
        return 8;
    case TFieldType::ftDateTime:
        return 22;
    default:
        return 10;
    }
}

QString ConverterVarianteTexto(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    // Integers are taken out before the general numeric case, so a code 1234 stays "1234" without
    // separators or decimals.
    if (VarianteInteira(valor))
        return QString::number(valor.toLongLong());
    if (VarianteNumerica(valor))
        return FormatFloat(QStringLiteral("#,##0.00"), valor.toDouble());
    switch (valor.typeId()) {
    case QMetaType::QString:
        return valor.toString();
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        QDateTime d;
        if (valor.typeId() == QMetaType::QDate)
            d = QDateTime(valor.toDate(), QTime(0, 0));
        else if (valor.typeId() == QMetaType::QTime)
            d = QDateTime(QDate(1899, 12, 30), valor.toTime());
        else
            d = valor.toDateTime();
        // A midnight time is left out of the text, except for a value that VarianteVazia reports,
        // which keeps its full form.
        if (VarianteVazia(valor) || d.time() != QTime(0, 0))
            return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    default:
        // A type not handled above gives an empty text, which ResultadoVazio then takes as nothing
        // found.
        return {};
    }
}

QVariant ConverterResultadoTexto(const QVariant& valor)
{
    // A list stays a list with the same positions, because callers look at the type to tell a row
    // of several values from a single one.
    if (valor.typeId() == QMetaType::QVariantList) {
        QVariantList r;
        for (const QVariant& v : valor.toList())
            r << ConverterVarianteTexto(v);
        return r;
    }
    return ConverterVarianteTexto(valor);
}

QString ObterTextoFiltroVarios(QLineEdit* codigo, QLineEdit* lista, bool virgula)
{
    if (!codigo)
        return {};
    // A text other than the marker, even an empty one, is the filter itself. For the marker the
    // list field is used, with a comma in front if virgula is set: "3,7" gives ",3,7". An empty
    // list gives an empty text.
    if (codigo->text() != kVarios)
        return codigo->text();
    const QString texto = lista ? lista->text() : QString();
    if (texto.isEmpty())
        return {};
    return virgula ? QLatin1Char(',') + texto : texto;
}

void FocarProximoControle(QWidget* controle)
{
    if (!controle)
        return;
    // The focus chain is a ring, so the walk ends on returning to the starting control; if none
    // fits, the focus stays where it is. The window itself is also part of the chain and is passed
    // over.
    for (QWidget* w = controle->nextInFocusChain(); w && w != controle; w = w->nextInFocusChain()) {
        if (w->isWindow())
            continue;
        if (w->window() == controle->window() && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool MostrarListagem(const QString& SQL, TDataSource& DataSource, TField* Focar, bool Limitar)
{
    // The text converts implicitly to a written TConsultaBusca, so a limit is added to the text
    // itself.
    return MostrarPesquisaDataSource(SQL, &DataSource, Focar, Limitar);
}

} // namespace tavoren
