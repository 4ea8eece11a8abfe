/*
 * Prepares the return of a load to its supplier: products come from an XML load map or a manual
 * dialog, are split over source invoices and are then saved as returns. m_itens holds what is to
 * go back and m_linhas how it was split; the grids are views rebuilt from these two lists. Both
 * ways of entry end in Alocar, which makes the second list from the first and calls
 * MostrarConjuntos. Operation, supplier and reason are held fixed while lines exist. Saving sends
 * m_linhas with the header fields, then clears the screen.
 */
#include "UnDevFornCar.h"

#include "UnDevFornCarInserir.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// "where false" returns no rows but still gives the query its columns, and the casts fix their
// types and widths. The rows are appended later by MostrarConjuntos.
const char* const kSqlItensCar =
    "select cast(0 as integer) as nfiprocod, cast('' as varchar(60)) as proref, cast('' as varchar(60)) as "
    "fpecodproforn, cast('' as varchar(254)) as prodes, cast(0 as numeric(15,4)) as nfiqtde, cast(0 as "
    "numeric(15,4)) as qtde_disponivel, cast(0 as integer) as qtde_nf_ref where false";
const char* const kSqlCab =
    "select nfcod, nfnum, nfserie, nfparcod, nfempparcod, nfpvcod from nf where nfcod = 0";
// The column names match the keys read from each line in QueryCabAfterScroll; a column renamed
// here has to be renamed there and in the lines.
const char* const kSqlNFI =
    "select cast(0 as integer) as seq, cast(0 as integer) as nfiprocod, cast('' as varchar(60)) as proref, cast('' as "
    "varchar(60)) as fpecodproforn, cast('' as varchar(254)) as prodes, cast(0 as numeric(15,4)) as qtde_devol, "
    "cast(0 as integer) as nfdevolnfcod where false";

QString regra(QChar c)
{
    return RepetirCaractere(c, 126);
}

// One report line of the load map: the columns padded to their widths and separated by "|".
QString linhaRelatorio(const QStringList& colunas)
{
    // The widths add up to 120 and five bars make 125, just inside the 126 characters drawn by
    // regra. A seventh column would be dropped by the loop's limit.
    static const int larguras[] = {12, 8, 55, 28, 8, 9};
    QStringList r;
    for (int i = 0; i < colunas.size() && i < 6; ++i)
        r << AlinharTexto(colunas.at(i), larguras[i], u'e', true);
    return r.join(u'|');
}

} // namespace

TFormDevFornCar::TFormDevFornCar(QWidget* parent)
    : TFormBase(parent), QueryItensCar(QString::fromLatin1(kSqlItensCar)), QueryCab(QString::fromLatin1(kSqlCab)),
      QueryNFI(QString::fromLatin1(kSqlNFI)), DsItensCar(&QueryItensCar), DsCab(&QueryCab), DsNFI(&QueryNFI)
{
    DefinirAjuda(this, 53);
    QueryItensCar.Name = QStringLiteral("QueryItensCar");
    QueryCab.Name = QStringLiteral("QueryCab");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    // The working sets live in memory: the save writes the return invoices (UnServicoDevFornCar.h).
    for (TQuery* q : {&QueryItensCar, &QueryCab, &QueryNFI}) {
        q->SetCachedUpdates(true);
        q->Open();
    }
    // Attached after the queries are opened, so opening them does not run the handler while the
    // form is still being built.
    QueryCab.AfterScroll = [this](TDataSet&) { QueryCabAfterScroll(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormDevFornCar(),
                          {{"itens", &DsItensCar}, {"cab", &DsCab}, {"nfi", &DsNFI}});
    setWindowTitle(QStringLiteral("Devolução para Fornecedor por Carregamento"));
    // Looks controls up by name, which works only after Construir has made them.
    const auto edit = [this](const char* nome) { return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)); };
    EditOpnfDes = edit("EditOpnfDes");
    EditFornDes = edit("EditFornDes");
    for (TDBGrid* g : {DBGridItensCar, DBGridCab, DBGridNFI})
        g->SetReadOnly(true);
    RichEditXML->setReadOnly(true);
    RichEditXML->setFont(QFont(QStringLiteral("Courier New"), 8));

    // Operation, supplier and reason stay while lines exist: what they held on entering is put back.
    GuardarCabecalho(EditOpnfCod, EditOpnfDes, m_operacao, m_operacaoDes);
    GuardarCabecalho(EditFornCod, EditFornDes, m_fornecedor, m_fornecedorDes);
    GuardarCabecalho(EdittdvnfCod, edit("EdittdvnfDes"), m_motivo, m_motivoDes);
    // Adds a step after whatever OnExit already does instead of replacing it, so the handler set
    // earlier runs first and the new step sees its result.
    const auto depois = [](QWidget* w, std::function<void()> f) {
        auto* ev = TEventosControle::De(w);
        auto saida = ev->OnExit;
        ev->OnExit = [saida, f](QWidget* c) {
            if (saida)
                saida(c);
            f();
        };
    };
    depois(EditOpnfCod, [this] {
        ConferirCabecalho(EditOpnfCod, EditOpnfDes, m_operacao, m_operacaoDes,
                          "A operação não pode ser alterada quando se tem item lançado!");
        const int op = Codigo(EditOpnfCod);
        // Reloads the operation only when its code really changed since entry. A code just put
        // back by ConferirCabecalho equals m_operacao, so the notes typed in memoObs are not
        // overwritten.
        if (op > 0 && EditOpnfCod->text() != m_operacao) {
            CarregarOperacaoFiscalAtual(op);
            memoObs->setPlainText(
                AbrirConsultaValor(QStringLiteral("select opnfobs from opnf where opnfcod = :0"), op).toString());
        }
    });
    depois(EditFornCod, [this] {
        ConferirCabecalho(EditFornCod, EditFornDes, m_fornecedor, m_fornecedorDes,
                          "O fornecedor não pode ser alterado quando se tem item lançado!");
        // The operation has to come first: a supplier entered without one is wiped again.
        if (Codigo(EditFornCod) > 0 && Codigo(EditOpnfCod) <= 0) {
            EditFornCod->clear();
            EditFornDes->clear();
            MostrarMensagem(QStringLiteral("Informe a operação desta nota fiscal."), tmAdvertencia);
        }
    });
    depois(EdittdvnfCod, [this] {
        ConferirCabecalho(EdittdvnfCod, Componentes.Controle<QLineEdit>(QStringLiteral("EdittdvnfDes")), m_motivo,
                          m_motivoDes, "O motivo não pode ser alterado quando se tem item lançado!");
    });
    Estado(false);
}

TFormDevFornCar::~TFormDevFornCar() = default;

// Records code and description on entry, before any earlier OnEnter handler runs. The handler
// keeps references to the two strings, so they must live as long as the control; the callers pass
// members of the form.
void TFormDevFornCar::GuardarCabecalho(QLineEdit* Edit, QLineEdit* Descricao, QString& Codigo, QString& Texto)
{
    auto* ev = TEventosControle::De(Edit);
    auto entrada = ev->OnEnter;
    ev->OnEnter = [entrada, Edit, Descricao, &Codigo, &Texto](QWidget* w) {
        Codigo = Edit->text();
        Texto = Descricao->text();
        if (entrada)
            entrada(w);
    };
}

// Puts the old code and description back when lines exist and the text differs. The comparison is
// of text, so "05" in place of "5" counts as a change. The test is on m_linhas: items that
// produced no line do not lock the header.
void TFormDevFornCar::ConferirCabecalho(QLineEdit* Edit, QLineEdit* Descricao, const QString& Codigo,
                                        const QString& Texto, const char* Mensagem)
{
    if (m_linhas.isEmpty() || Edit->text() == Codigo)
        return;
    Edit->setText(Codigo);
    Descricao->setText(Texto);
    MostrarMensagem(QString::fromUtf8(Mensagem), tmInformacao);
}

// Empty or non-numeric text gives 0, which is why callers test for values of zero or less to find
// a field not filled in.
int TFormDevFornCar::Codigo(QLineEdit* Edit) const
{
    return Edit->text().trimmed().toInt();
}

void TFormDevFornCar::FormShow()
{
    TFormBase::FormShow();
    PageControl1->setCurrentIndex(0);
    // Only an empty date is filled, so showing the form again keeps a date already typed.
    if (EditDataSaida->text().isEmpty())
        EditDataSaida->setText(ObterDataHoraServidor().toString(QStringLiteral("dd/MM/yyyy")));
}

void TFormDevFornCar::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // While editing, Escape is consumed here and does not reach the base form, whatever the
    // answer. Only answer 6 discards the work; any other goes on editing.
    if (Key == Qt::Key_Escape && m_editando) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == 6) {
            Limpar();
            Estado(false);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// Single switch between idle and editing: New is available only when idle; saving, printing and
// the entry fields only while editing. EditCarCod is not in the list, as its value comes from the
// load map.
void TFormDevFornCar::Estado(bool Editando)
{
    m_editando = Editando;
    tbNovo->setEnabled(!Editando);
    tbGravar->setEnabled(Editando);
    tbImprimir->setEnabled(Editando);
    for (QWidget* w : std::initializer_list<QWidget*>{EditOpnfCod, EditFornCod, EdittdvnfCod, EditDataSaida,
                                                      EditTranspCod, EditVeiCod, cbModelo, cbTipoFrete, memoObs,
                                                      rgTDev, bbCarregarXML, bbInserirManual})
        w->setEnabled(Editando);
    for (const char* b : {"bbOpNF", "bbForn", "bbTDVNF", "bbTransp", "bbVei"})
        Componentes.Controle<QWidget>(QString::fromLatin1(b))->setEnabled(Editando);
}

void TFormDevFornCar::Limpar()
{
    // Clears every line edit under the form, the departure date and load number included, so
    // anything to be kept or preset has to be set after this call, as tbNovoClick does with the
    // date.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    memoObs->clear();
    RichEditXML->clear();
    cbModelo->setCurrentIndex(0);
    cbTipoFrete->setCurrentIndex(0);
    if (auto* b = rgTDev->findChild<QAbstractButton*>(QStringLiteral("rgTDev_0")))
        b->setChecked(true);
    m_itens.clear();
    m_linhas.clear();
    // The lists are emptied first because the grids are rebuilt from them.
    MostrarConjuntos();
}

void TFormDevFornCar::tbNovoClick()
{
    Limpar();
    EditDataSaida->setText(ObterDataHoraServidor().toString(QStringLiteral("dd/MM/yyyy")));
    Estado(true);
    PageControl1->setCurrentIndex(0);
    EditOpnfCod->setFocus();
}

// Lines are grouped by source invoice as they come: a new heading starts whenever nfdevolnfcod
// changes. Lines of one invoice therefore need to be adjacent in m_linhas, or its heading would be
// printed again.
QString TFormDevFornCar::TextoImpressao() const
{
    QStringList r{regra(u'='),
                  QStringLiteral("DEVOLUÇÃO PARA FORNECEDOR POR CARREGAMENTO  Carregamento: ") + EditCarCod->text() +
                      QStringLiteral("  Dt.Saída: ") + EditDataSaida->text(),
                  QStringLiteral("Fornecedor: ") + EditFornCod->text() + QStringLiteral(" - ") + EditFornDes->text(),
                  QStringLiteral("Operação: ") + EditOpnfCod->text() + QStringLiteral(" - ") + EditOpnfDes->text(),
                  regra(u'=')};
    // -1 differs from the stored invoice codes, so the first line opens a group.
    int nota = -1;
    for (const QVariantMap& l : m_linhas) {
        const auto v = [&l](const char* c) { return l.value(QLatin1String(c)); };
        if (v("nfdevolnfcod").toInt() != nota) {
            nota = v("nfdevolnfcod").toInt();
            // The report starts with five lines, the last of them a rule, so the first group needs
            // no separator of its own.
            if (r.size() > 5)
                r << regra(u'-');
            r << QStringLiteral("NF: ") + v("origem_num").toString() + QStringLiteral("  Série: ") +
                     v("origem_serie").toString()
              << linhaRelatorio({QStringLiteral("Cód.Prod"), QStringLiteral("Ref"), QStringLiteral("Produto"),
                                 QStringLiteral("Cód.Forn"), QString(), QStringLiteral("Qt.Devol")});
        }
        r << linhaRelatorio({v("nfiprocod").toString(), v("proref").toString(), v("prodes").toString().left(55),
                             v("fpecodproforn").toString(), QString(),
                             FormatFloat(QStringLiteral("#,##0.00"), v("qtde_devol").toDouble())});
    }
    r << regra(u'=');
    return r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TFormDevFornCar::tbImprimirClick()
{
    if (m_linhas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmAdvertencia);
        return;
    }
    const QVariant escolha = MostrarEscolhaImpressora(QString());
    if (!escolha.isValid() || escolha.toList().isEmpty())
        return; // cancelled: nothing printed
    const QVariantList e = escolha.toList();
    try {
        TAguarde aguarde(1);
        // The choice carries the destination at position 0 and the number of copies at position 3.
        // A missing or zero count becomes one copy.
        ImprimirTextoEscolhido(e.value(0).toString(), TextoWindows1252(TextoImpressao()),
                               QStringLiteral("DevolucaoCarregamento.txt"), qMax(1, e.value(3).toInt()));
    } catch (const std::exception& ex) {
        MostrarMensagem(QString::fromUtf8(ex.what()), tmAdvertencia);
    }
}

void TFormDevFornCar::tbSairClick()
{
    close();
}

// Stops at the first field not filled in, in the order operation, supplier, reason, so the user
// gets one message at a time.
bool TFormDevFornCar::CabecalhoInformado()
{
    const struct {
        QLineEdit* edit;
        const char* mensagem;
    } campos[] = {{EditOpnfCod, "Informe a operação."},
                  {EditFornCod, "Informe o Fornecedor."},
                  {EdittdvnfCod, "Informe o Motivo da Devolução."}};
    for (const auto& c : campos)
        if (Codigo(c.edit) <= 0) {
            MostrarMensagem(QString::fromUtf8(c.mensagem), tmAdvertencia);
            // The first page is brought forward before the focus is set, since a control on a
            // hidden page cannot take it.
            PageControl1->setCurrentIndex(0);
            c.edit->setFocus();
            return false;
        }
    return true;
}

void TFormDevFornCar::bbCarregarXMLClick()
{
    // The header is needed before the file: the map's product codes are looked up under the
    // supplier, and the split uses the operation.
    if (!CabecalhoInformado())
        return;
    const QString arquivo = EscolherArquivoAbrir(this, QStringLiteral("NFe (*.XML *.xml)"),
                                                 QStringLiteral("Selecione o arquivo a importar"),
                                                 QCoreApplication::applicationDirPath());
    if (!arquivo.isEmpty())
        ImportarMapa(arquivo);
}

// Reads the whole map, looks up each product by the supplier's code and writes a report line for
// it. The found products gather in a local list, so a partly recognised load never reaches
// m_itens.
void TFormDevFornCar::ImportarMapa(const QString& Arquivo)
{
    TMapaCarga mapa;
    try {
        mapa = CarregarMapaCarga(Arquivo);
    } catch (const std::exception& e) {
        // A refused file changes nothing on the screen.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    RichEditXML->clear();
    EditCarCod->setText(mapa.Carregamento);
    QStringList r{regra(u'='), QStringLiteral("1-CARREGAMENTO: ") + mapa.Carregamento + u'-' + mapa.DataEmissao,
                  regra(u'='),
                  linhaRelatorio({QStringLiteral("3-PRODUTO"), QStringLiteral("CÓD"), QStringLiteral("DESCRIÇÃO"),
                                  QString(), QString(), QStringLiteral("QT")}),
                  regra(u'=')};
    QList<TItemCarga> itens;
    int criticas = 0;
    TDatabase& db = dbkuo();
    for (const TProdutoMapaCarga& p : mapa.Produtos) {
        const auto achado = ProdutoPorCodigoFornecedor(db, Sessao().Empresa, Codigo(EditFornCod), p.Codigo);
        // Report text only, with a decimal comma: 12.5 becomes "12,50". The item itself takes the
        // number unrounded.
        const QString qt = QString::number(p.Quantidade, 'f', 2).replace(u'.', u',');
        // An unknown product is counted and marked in the report, and the loop goes on, so one
        // import lists all the codes still to be registered.
        if (!achado) {
            ++criticas;
            r << linhaRelatorio({QStringLiteral("NAO CADASTR"), p.Codigo, p.Nome.left(55), RepetirCaractere(u'*', 47),
                                 QString(), qt});
            continue;
        }
        r << linhaRelatorio({QStringLiteral("Ok"), p.Codigo, p.Nome.left(55), QString(), QString(), qt})
          << linhaRelatorio({QStringLiteral("Tavoren"), QString::number(achado->Produto), achado->Descricao.left(55),
                             QString(), QString(), qt})
          << regra(u'-');
        TItemCarga i;
        i.Produto = achado->Produto;
        i.Referencia = achado->Referencia;
        i.CodigoFornecedor = achado->CodigoFornecedor;
        i.Descricao = achado->Descricao;
        i.Quantidade = p.Quantidade;
        itens << i;
    }
    r << QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: ") + QString::number(criticas);
    RichEditXML->setPlainText(r.join(u'\n'));
    PageControl1->setCurrentIndex(1);
    // One unknown product is enough to keep the load out; m_itens is replaced only when the count
    // is zero.
    if (criticas == 0) {
        m_itens = itens;
        MostrarMensagem(QStringLiteral("Nenhuma crítica encontrada. Arquivo importado com sucesso!\r\nConfirme as "
                                       "informações na tela e clique em gravar."),
                        tmInformacao);
    }
    // Runs in both cases, over whatever m_itens holds at this point.
    Alocar();
}

void TFormDevFornCar::bbInserirManualClick()
{
    if (Codigo(EditFornCod) <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o fornecedor."), tmAdvertencia);
        PageControl1->setCurrentIndex(0);
        EditFornCod->setFocus();
        return;
    }
    TFormDevFornCarInserir d(Codigo(EditFornCod), this);
    if (d.ShowModal() != 1)
        return;
    // The dialog's items are merged into those already listed, so manual entry can complete an
    // imported load.
    IncluirItens(d.Itens(), false);
}

// Holds one entry per product among those it adds. A product already listed is replaced, quantity
// included, not summed: 10 followed by 4 leaves 4. The same goes for a product repeated within
// Itens, where the last one stays.
void TFormDevFornCar::IncluirItens(const QList<TItemCarga>& Itens, bool Substituir)
{
    if (Substituir)
        m_itens.clear();
    for (const TItemCarga& n : Itens) {
        auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const TItemCarga& i) { return i.Produto == n.Produto; });
        if (it != m_itens.end())
            *it = n;
        else
            m_itens << n;
    }
    PageControl1->setCurrentIndex(1);
    Alocar();
}

// Splits m_itens over the source invoices for the current company, supplier and operation, and
// replaces m_linhas with the result. It has to run after each change to m_itens, since saving and
// printing read only m_linhas.
void TFormDevFornCar::Alocar()
{
    // Reset first, so that figures from an earlier split are not shown for an item the new one
    // does not reach.
    for (TItemCarga& i : m_itens)
        i.Disponivel = i.Notas = 0;
    TAlocacaoCarga a;
    try {
        a = AlocarDevolucaoCarga(dbkuo(), Sessao().Empresa, Codigo(EditFornCod), Codigo(EditOpnfCod), m_itens);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // Leaves before m_linhas is assigned, so a failure keeps the previous lines and grids.
        return;
    }
    // Warnings do not stop the split: each is shown, and the resulting lines are still taken.
    for (const QString& aviso : a.Avisos)
        MostrarMensagem(aviso, tmAdvertencia);
    m_linhas = a.Linhas;
    MostrarConjuntos();
}

void TFormDevFornCar::MostrarConjuntos()
{
    // None of the three queries selects stored rows to show, so closing and opening them gives
    // empty sets to fill again.
    for (TQuery* q : {&QueryItensCar, &QueryCab, &QueryNFI}) {
        q->Close();
        q->Open();
    }
    for (const TItemCarga& i : m_itens) {
        QueryItensCar.Append();
        QueryItensCar[u"nfiprocod"].SetAsInteger(i.Produto);
        QueryItensCar[u"proref"].SetAsString(i.Referencia);
        QueryItensCar[u"fpecodproforn"].SetAsString(i.CodigoFornecedor);
        QueryItensCar[u"prodes"].SetAsString(i.Descricao);
        QueryItensCar[u"nfiqtde"].SetAsFloat(i.Quantidade);
        QueryItensCar[u"qtde_disponivel"].SetAsFloat(i.Disponivel);
        QueryItensCar[u"qtde_nf_ref"].SetAsInteger(i.Notas);
        QueryItensCar.Post();
    }
    QSet<int> vistas;
    // Detached while rows are appended; otherwise moving through QueryCab could rebuild QueryNFI
    // for each new row.
    QueryCab.AfterScroll = nullptr;
    for (const QVariantMap& l : m_linhas) {
        const int nota = l.value(QStringLiteral("nfdevolnfcod")).toInt();
        // One heading per source invoice, in order of first appearance: lines for invoices 7, 7
        // and 9 give two rows.
        if (vistas.contains(nota))
            continue;
        vistas.insert(nota);
        QueryCab.Append();
        QueryCab[u"nfcod"].SetAsInteger(nota);
        QueryCab[u"nfnum"].SetValue(l.value(QStringLiteral("origem_num")));
        QueryCab[u"nfserie"].SetValue(l.value(QStringLiteral("origem_serie")));
        QueryCab[u"nfparcod"].SetAsInteger(Codigo(EditFornCod));
        QueryCab[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
        QueryCab[u"nfpvcod"].SetAsInteger(nota);
        QueryCab.Post();
    }
    QueryCab.AfterScroll = [this](TDataSet&) { QueryCabAfterScroll(); };
    QueryItensCar.First();
    QueryCab.First();
    // Called directly so the lines match the first heading, and are emptied when there is none,
    // even if First causes no scroll event.
    QueryCabAfterScroll();
}

// Refills QueryNFI with the lines of the invoice selected in QueryCab. Without a heading the code
// is 0, and lines carrying another code are left out.
void TFormDevFornCar::QueryCabAfterScroll()
{
    const int nota = QueryCab.IsEmpty() ? 0 : QueryCab[u"nfcod"].AsInteger();
    QueryNFI.Close();
    QueryNFI.Open();
    for (const QVariantMap& l : m_linhas) {
        if (l.value(QStringLiteral("nfdevolnfcod")).toInt() != nota)
            continue;
        QueryNFI.Append();
        for (const char* c : {"seq", "nfiprocod", "proref", "fpecodproforn", "prodes", "qtde_devol", "nfdevolnfcod"})
            QueryNFI[QString::fromLatin1(c)].SetValue(l.value(QLatin1String(c)));
        QueryNFI.Post();
    }
    QueryNFI.First();
}

void TFormDevFornCar::tbGravarClick()
{
    if (m_linhas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe os itens da nota fiscal importando o arquivo XML."), tmAdvertencia);
        return;
    }
    // Only a real date in day/month/year form passes, so 31/02/2024 is refused before anything is
    // sent.
    const QDate saida = QDate::fromString(EditDataSaida->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!saida.isValid()) {
        EditDataSaida->setFocus();
        MostrarMensagem(QStringLiteral("Informe uma data de saída válida (dd/mm/aaaa)."), tmAdvertencia);
        return;
    }
    TDevolucaoCarga d;
    d.DataSaida = saida;
    d.Empresa = Sessao().Empresa;
    d.Fornecedor = Codigo(EditFornCod);
    d.Operacao = Codigo(EditOpnfCod);
    d.Motivo = Codigo(EdittdvnfCod);
    d.Transportadora = Codigo(EditTranspCod);
    d.Veiculo = Codigo(EditVeiCod);
    d.Usuario = Sessao().Usuario;
    static const char* const fretes[] = {"0", "1", "2", "9"};
    // Turns the position in the list into the freight code: position 3 gives "9", not "3". An
    // unselected combo, at -1, is clamped to the first entry and gives "0".
    d.TipoFrete = QString::fromLatin1(fretes[qBound(0, cbTipoFrete->currentIndex(), 3)]);
    // Takes the first two characters of the chosen text, so entries in cbModelo have to begin with
    // the model's two-character code.
    d.Modelo = cbModelo->currentText().left(2);
    d.Observacao = memoObs->toPlainText();
    d.Linhas = m_linhas;
    // "Consolidado": the load's lines in one invoice, each naming the entry it returns.
    d.Consolidado = rgTDev->property("ItemIndex").toInt() == 1;
    try {
        GravarDevolucaoCarga(d);
    } catch (const std::exception& e) {
        // The working sets stay, so the user can retry.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reached only when the save raised nothing. The lists are emptied as well, so the same lines
    // cannot be saved a second time from this screen.
    Limpar();
    Estado(false);
    MostrarMensagem(QStringLiteral("Nota Cadastrada com sucesso."), tmInformacao);
}

} // namespace tavoren
