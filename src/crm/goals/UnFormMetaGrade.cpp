/*
 * Edits goals in a grid with one row per client or seller, stores each row as it is posted, and
 * prints the list as fixed-width text. The shared form takes its columns from GradeMeta and its
 * rows from the SQLLista of the derived screen, which Selecionar binds and opens. Every post
 * reaches gravarLinha, whether it comes from the user, from a batch or from a row being read
 * again. Two flags tell these apart: m_lote leaves failures to the batch's transaction, and
 * m_relendo suppresses the store. A flag left in the wrong state therefore changes what a post
 * does.
 */
#include "UnFormMetaGrade.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnDMImpressao.h"
#include "reports/PaginaRelatorio.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QToolButton>

namespace tavoren {

namespace {

// Limit for the running count in PaginasListagem, not the physical lines of a page: the count
// starts at 2 after a five-line heading, so a page takes 62 rows.
constexpr int kLinhasPagina = 64;

QString direita(const QString& t, int n)
{
    // Without truncation a text wider than n is kept whole: a 12-character amount in a 10-wide
    // column pushes the rest of the line right instead of losing digits.
    return t.rightJustified(n, u' ', false);
}
QString esquerda(const QString& t, int n)
{
    // Here truncation is on, so a long name is cut at n and the columns after it stay aligned.
    return t.leftJustified(n, u' ', true);
}

} // namespace

// Prepares the fields, builds the controls and hooks the events, but does not open the list:
// SQLLista belongs to the derived class, whose override cannot be reached while this constructor
// runs.
TFormMetaGrade::TFormMetaGrade(TTipoGradeMeta Tipo, const TDeclaracaoTela& Declaracao, QWidget* parent)
    : TFormBase(parent), DsMetas(&QMetas, true), m_grade(GradeMeta(Tipo))
{
    DefinirAjudaF1(this, 108);
    QMetas.Name = QStringLiteral("QMetas");
    // The rows are edited in memory and each is stored by its own post.
    QMetas.SetCachedUpdates(true);
    // Must be the key column that SQLLista selects; both seller screens share rcaparcod.
    m_chave = Tipo == TTipoGradeMeta::Cliente ? QStringLiteral("cliparcod") : QStringLiteral("rcaparcod");
    m_nome = QStringLiteral("pardes");
    std::vector<TFieldDef> campos{TFieldDef(m_chave).ReadOnly().DisplayFormat(QStringLiteral("00000")),
                                  TFieldDef(m_nome).ReadOnly()};
    // The type chosen here also decides how lerLinhaNovamente writes a value back. The order of
    // Colunas matters too: F10 accepts only the first column, and the listing picks its two values
    // by position.
    for (const QString& c : m_grade.Colunas) {
        TFieldDef d(c);
        if (m_grade.Flutuantes.contains(c))
            d.DataType(TFieldType::ftFloat).Money();
        else
            d.DataType(TFieldType::ftInteger);
        campos.push_back(d);
    }
    QMetas.SetFieldDefs(campos);
    Componentes.Construir(AreaCliente(), Declaracao, {{"metas", &DsMetas}});
    // Rows are the parties listed: none is added or removed here.
    QMetas.BeforeInsert = [](TDataSet&) { Abort(); };
    QMetas.BeforeDelete = [](TDataSet&) { Abort(); };
    // Runs after the row is already posted in memory, so a failed store has to be undone by
    // reading the row again.
    QMetas.AfterPost = [this](TDataSet& d) { gravarLinha(d); };
    // Searches the clicked column from the first row for a value that begins with the typed text,
    // ignoring case. Both forms of the value are tried: for code 12, "12" matches the plain text
    // and "0001" matches the displayed 00012. A blank answer is a prefix of everything and stops
    // at the first row.
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& Coluna) {
        QString texto;
        if (!QMetas.Active() || !Coluna.Field()
            || !PerguntarTexto(QStringLiteral("Buscar Meta"),
                               QStringLiteral("Informe (o/a) ") + Coluna.TitleCaption() + QStringLiteral("."), texto))
            return;
        bool achou = false;
        const TBookmark b = QMetas.GetBookmark();
        QMetas.DisableControls();
        for (QMetas.First(); !QMetas.Eof() && !achou; QMetas.Next())
            if (Coluna.Field()->DisplayText().startsWith(texto.trimmed(), Qt::CaseInsensitive)
                || Coluna.Field()->AsString().startsWith(texto.trimmed(), Qt::CaseInsensitive)) {
                achou = true;
                // Leaving before the loop's Next keeps the cursor on the match.
                break;
            }
        if (!achou)
            QMetas.GotoBookmark(b);
        QMetas.EnableControls();
        if (!achou)
            MostrarMensagem(QStringLiteral("Meta não encontrada."), tmInformacao);
    };
    Progresso = new QProgressBar(StatusBar1);
    Progresso->setObjectName(QStringLiteral("Progresso"));
    Progresso->setMaximumWidth(200);
    Progresso->hide();
    StatusBar1->addPermanentWidget(Progresso);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("[F9->Mesmo Valor]  [F10->Ajuste Automático]"));
}

void TFormMetaGrade::FormShow()
{
    TFormBase::FormShow();
    // The test keeps a second show from adding the login again. PaginasListagem cuts the title at
    // this same " - [" mark, so both must change together.
    if (!windowTitle().contains(QStringLiteral(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + Sessao().Login.toUpper() + QStringLiteral("]"));
    // The client list waits for an explicit Selecionar, while the seller lists open on the first
    // show. A list already open is not read again.
    if (!QMetas.Active() && m_grade.Tipo != TTipoGradeMeta::Cliente)
        Selecionar();
}

void TFormMetaGrade::Selecionar()
{
    QVariantList p;
    // SQLLista fills p while it writes the statement, so it has to run before Open.
    const QString sql = SQLLista(p);
    QMetas.Close();
    QMetas.SetSQL(sql);
    QMetas.Open(p);
}

// Prefers the title the user sees in the grid, then the field's own label; a null field gives an
// empty text.
QString TFormMetaGrade::rotulo(const TField* Campo) const
{
    if (TColumn* c = Campo ? DBGrid1->ColumnByFieldName(Campo->FieldName()) : nullptr)
        return c->TitleCaption();
    return Campo ? Campo->DisplayLabel() : QString();
}

void TFormMetaGrade::gravarLinha(TDataSet& d)
{
    // The post made by lerLinhaNovamente arrives here as well; storing it would write the values
    // just read back and could fail and read again without end.
    if (m_relendo)
        return;
    QVariantList v;
    // Values travel by position, in the order of Gravadas, which is the order GravarLinhaMeta
    // receives them in.
    for (const QString& c : m_grade.Gravadas)
        v << d[c].Value();
    const QVariant parte = d[m_chave].Value();
    if (m_lote) {
        // F9 and F10: the batch's transaction decides; a failure ends the batch.
        GravarLinhaMeta(dbkuo(), m_grade, parte, v);
        // No CommitRecord here: the rows stay pending until emLote accepts them together, and an
        // exception passes through Post to its catch.
        return;
    }
    try {
        GravarLinhaMeta(dbkuo(), m_grade, parte, v);
        d.CommitRecord();
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Não foi possível gravar a meta de ") + d[m_nome].AsString() +
                            QStringLiteral(":\r\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        lerLinhaNovamente(d);
    }
}

void TFormMetaGrade::lerLinhaNovamente(TDataSet& d)
{
    // The grid shows the table's values again (a goal column the store does not write keeps what was typed).
    QVariantList lidos;
    try {
        // The result is indexed below by position in Colunas, not in Gravadas, so skipped columns
        // still take up an index.
        lidos = LerLinhaMeta(dbkuo(), m_grade, d[m_chave].Value());
    } catch (const std::exception&) {
        lidos.clear();
    }
    // Has to be set before the Post below, which fires AfterPost.
    m_relendo = true;
    d.Edit();
    for (int i = 0; i < m_grade.Colunas.size(); ++i) {
        if (!m_grade.Gravadas.contains(m_grade.Colunas[i]))
            continue;
        TField& f = d[m_grade.Colunas[i]];
        // A value that does not parse as a number clears the field, so a goal without a value
        // shows blank instead of zero.
        const std::optional<TDecimal> v = TDecimal::DeTexto(lidos.value(i).toString());
        if (!v)
            f.Clear();
        else if (f.DataType() == TFieldType::ftInteger)
            f.SetAsInteger(lidos.value(i).toInt());
        else
            f.SetAsDecimal(*v);
    }
    d.Post();
    // Accepts the restored values, so they do not remain as a pending change.
    d.CommitRecord();
    m_relendo = false;
}

// Runs Trabalho once on each row inside a single transaction and returns whether all of it was
// stored. Trabalho works on the current row and must not move the cursor, because the loop
// advances it.
bool TFormMetaGrade::emLote(const QString& Aviso, const std::function<void()>& Trabalho)
{
    StatusBar1->DefinirTextoPainel(1, Aviso);
    Progresso->setRange(0, QMetas.RecordCount());
    Progresso->setValue(0);
    Progresso->show();
    bool ok = true;
    // Set before the first post, so that gravarLinha lets a failure reach the catch below instead
    // of showing a message for each row.
    m_lote = true;
    const TBookmark b = QMetas.GetBookmark();
    try {
        TControleTransacao::Executar(dbkuo(), this, [&] {
            QMetas.DisableControls();
            int n = 0;
            for (QMetas.First(); !QMetas.Eof(); QMetas.Next()) {
                Trabalho();
                Progresso->setValue(++n);
                // Lets the progress bar repaint while keys and clicks are held back, so the user
                // cannot edit or move the list in mid-batch.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            QMetas.EnableControls();
        });
        // Reached only when the transaction has ended without an exception; accepting the rows
        // earlier would leave nothing for CancelUpdates to undo.
        QMetas.CommitUpdates();
    } catch (const std::exception& e) {
        ok = false;
        m_lote = false;
        // An exception skips the EnableControls inside the transaction, and may also leave the
        // current row in edit; both are put right before the list is reopened.
        if (QMetas.ControlsDisabled())
            QMetas.EnableControls();
        if (QMetas.IsEditing())
            QMetas.Cancel();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // Nothing was stored: the list as the table holds it.
        QMetas.CancelUpdates();
        Selecionar();
    }
    m_lote = false;
    if (ok && QMetas.BookmarkValid(b))
        QMetas.GotoBookmark(b);
    Progresso->hide();
    StatusBar1->DefinirTextoPainel(1, QString());
    return ok;
}

// A null Valor asks the user, whereas an empty but non-null one is assigned as it is. Only goal
// columns are accepted, so the code and name cannot be overwritten.
void TFormMetaGrade::MesmoValor(const QString& Valor)
{
    TField* campo = DBGrid1->SelectedField();
    if (!QMetas.Active() || QMetas.IsEmpty() || !campo || !m_grade.Colunas.contains(campo->FieldName()))
        return;
    const QString rot = rotulo(campo);
    QString texto = Valor;
    if (texto.isNull() && !PerguntarTexto(QStringLiteral("Mesmo valor"),
                                          QStringLiteral("Atribuir para ") + rot + QStringLiteral(" o Valor: "), texto))
        return;
    // The row being typed is posted before emLote sets m_lote, so it is stored on its own and is
    // not part of the batch.
    if (QMetas.IsEditing())
        QMetas.Post();
    emLote(QStringLiteral("Atribuindo para ") + rot + QStringLiteral(" o Valor: ") + texto, [&] {
        QMetas.Edit();
        campo->SetText(texto);
        QMetas.Post();
    });
}

void TFormMetaGrade::ReajusteAutomatico(const QString& Percentual)
{
    TField* campo = DBGrid1->SelectedField();
    // Only the first goal column can be adjusted; on another one the key does nothing.
    if (!QMetas.Active() || QMetas.IsEmpty() || !campo || campo->FieldName() != m_grade.Colunas.first())
        return;
    const QString rot = rotulo(campo);
    QString texto = Percentual;
    if (texto.isNull() && !PerguntarTexto(QStringLiteral("Reajuste Automático"),
                                          QStringLiteral("Reajustar o ") + rot + QStringLiteral(" em : %"), texto))
        return;
    // Text that is not a number counts as zero, and zero ends the operation before any row is
    // touched.
    const TDecimal p = TDecimal::DeTextoDigitado(texto).value_or(TDecimal());
    if (p == TDecimal())
        return;
    if (QMetas.IsEditing())
        QMetas.Post();
    emLote(QStringLiteral("Reajustando o ") + rot + QStringLiteral(" em : % ") + texto, [&] {
        // A row without a goal stays without one, though the progress bar still counts it.
        if (campo->IsNull())
            return;
        const TDecimal novo = ReajustarMeta(campo->AsDecimal(), p);
        QMetas.Edit();
        campo->SetAsDecimal(novo);
        QMetas.Post();
    });
}

// Lays the rows out in pages of text lines. Each line is a space plus 88 characters: 7 for the
// code, 1 for the dash, 58 for the name, 10 for the value and 12 for the mix. The heading uses 66,
// 10 and 12, so a changed width must be changed in both places. An empty list still gives one
// page, with the heading and the closing rule.
QList<QStringList> TFormMetaGrade::PaginasListagem() const
{
    QList<QStringList> paginas;
    int contadas = 0;
    const auto cabecalho = [&] {
        paginas.append(QStringList());
        QStringList& p = paginas.last();
        p << u' ' + direita(QStringLiteral("Tavoren - ") + windowTitle().section(QStringLiteral(" - ["), 0, 0), 88)
          << u' ' + QString(88, u'-') << u' ' + TituloListagem()
          << u' ' + esquerda(CabecalhoListagem(), 66) + direita(QStringLiteral("VL VENDA "), 10) +
                 direita(QStringLiteral("QTD MIX "), 12)
          << u' ' + QString(88, u'-');
        contadas = 2;
    };
    const auto linha = [&](const QString& t) {
        // Checked before the row is added: after 62 rows the count is 64, so the 63rd closes the
        // page and opens the next one.
        if (contadas >= kLinhasPagina) {
            paginas.last() << u' ' + QString(131, u'-');
            cabecalho();
        }
        paginas.last() << u' ' + t;
        ++contadas;
    };
    cabecalho();
    // The method is const but has to walk the cursor; the bookmark and the disabled controls keep
    // the user's row and the grid as they were.
    TQuery& q = const_cast<TQuery&>(QMetas);
    const TBookmark b = q.GetBookmark();
    q.DisableControls();
    // The first value goal under "VL VENDA" and the first mix goal under "QTD MIX" (the support seller's active ones).
    const QString valor = m_grade.Colunas.value(0);
    const QString mix = m_grade.Tipo == TTipoGradeMeta::VendedorApoio ? m_grade.Colunas.value(2) : m_grade.Colunas.value(1);
    for (q.First(); !q.Eof(); q.Next())
        linha(direita(FormatFloat(QStringLiteral("00000"), q[m_chave].AsFloat()), 7) + u'-' +
              esquerda(q[m_nome].AsString(), 58) + direita(FormatFloat(QStringLiteral("#,##0.00"), q[valor].AsFloat()), 10) +
              direita(FormatFloat(QStringLiteral("00000"), q[mix].AsFloat()), 12));
    if (q.BookmarkValid(b))
        q.GotoBookmark(b);
    q.EnableControls();
    // The closing rule needs three counts left. With 59 rows on the page the count is 61 and the
    // rule stays there; with 60 it is 62, only 2 are left, and the rule goes to a new page under
    // its own heading.
    if (kLinhasPagina - contadas < 3)
        cabecalho();
    paginas.last() << u' ' + QString(88, u'-');
    return paginas;
}

void TFormMetaGrade::tbImprimirClick()
{
    if (!QMetas.Active()) {
        MostrarMensagem(QStringLiteral("VOCÊ DEVE PRIMEIRO SELECIONAR UM R.C.A E A LOCALIDADE."), tmAdvertencia);
        return;
    }
    const QList<QStringList> paginas = PaginasListagem();
    int linhas = 0;
    for (const QStringList& p : paginas)
        linhas += p.size();
    DMImpressao().ExecutarProjetoRave(
        QStringLiteral("MetasListagem.RAV"), {}, {},
        [paginas](QPdfWriter& Pdf, QPainter& Pintor, const TDMImpressao::TExecucao&) {
            // Courier New 10, top and bottom margins 0,6 cm, left 0,3 cm.
            QFont fonte(QStringLiteral("Courier New"));
            fonte.setStyleHint(QFont::TypeWriter);
            fonte.setPointSize(10);
            Pintor.setFont(fonte);
            // Converts dots per inch to dots per centimetre: at 1200 dpi this is about 472, so the
            // 0.6 cm margin becomes 283 dots.
            const double cm = Pdf.resolution() / 2.54;
            const int altura = Pintor.fontMetrics().height();
            for (int i = 0; i < paginas.size(); ++i) {
                // The writer already starts on a first page, so a break here for page 0 would
                // leave a blank sheet.
                if (i > 0)
                    Pdf.newPage();
                // drawText takes the baseline, so the ascent is added to keep the first line below
                // the margin.
                int y = int(0.6 * cm) + Pintor.fontMetrics().ascent();
                for (const QString& l : paginas[i]) {
                    Pintor.drawText(int(0.3 * cm), y, l);
                    y += altura;
                }
            }
        },
        linhas);
}

// Key is zeroed before the action starts, which marks it as handled. Escape is taken over only
// while a row is being edited: declining the question leaves the edit open, and the base does not
// see the key in either case.
void TFormMetaGrade::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F9) {
        Key = 0;
        MesmoValor();
        return;
    }
    if (Key == Qt::Key_F10) {
        Key = 0;
        ReajusteAutomatico();
        return;
    }
    if (Key == Qt::Key_Escape && QMetas.IsEditing()) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == 6)
            QMetas.Cancel();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// ---- the three screens -------------------------------------------------------------------------------------------

TFrmMetaCLI::TFrmMetaCLI(QWidget* parent) : TFormMetaGrade(TTipoGradeMeta::Cliente, DeclaracaoFrmMetaCLI(), parent)
{
    // Built by the base, before this class's members could be set by the declaration.
    EditRCA = Componentes.Controle<QLineEdit>(QStringLiteral("EditRCA"));
    EditLoc = Componentes.Controle<QLineEdit>(QStringLiteral("EditLoc"));
    EditProm = Componentes.Controle<QLineEdit>(QStringLiteral("EditProm"));
}

void TFrmMetaCLI::FormShow()
{
    TFormMetaGrade::FormShow();
}

QString TFrmMetaCLI::SQLLista(QVariantList& Parametros) const
{
    // The filters typed reach the statement bound, each only when filled.
    QString sql = QStringLiteral("select cliparcod,pardes,mc_valor,mc_mix,mc_bonus_valor,mc_bonus_mix from cli join par "
                                 "on cliparcod=parcod left join meta_cliente on cliparcod=mc_cliparcod left join prom on "
                                 "clipromparcod=promparcod where 1=1 ");
    // Adds one condition and its value together. The placeholder is the list's size before the
    // append, so numbers follow the filters in use: with EditRCA blank, EditLoc 12 and EditProm 7,
    // the text gets cliloccod=:0 and clipromparcod=:1, with values 12 and 7. Blank, non-numeric,
    // zero or negative text adds nothing.
    const auto filtro = [&](const QLineEdit* e, const char* coluna) {
        const int codigo = e ? e->text().trimmed().toInt() : 0;
        if (codigo <= 0)
            return;
        sql += QStringLiteral(" and ") + QLatin1String(coluna) + QStringLiteral("=:") +
               QString::number(Parametros.size()) + u' ';
        Parametros << codigo;
    };
    filtro(EditRCA, "clircaparcod");
    filtro(EditLoc, "cliloccod");
    filtro(EditProm, "clipromparcod");
    // Grouping by every selected column merges identical rows. The left join to the goals keeps
    // clients that have none yet, so they can be given one.
    return sql + QStringLiteral("group by cliparcod,pardes,mc_valor,mc_mix,mc_bonus_valor,mc_bonus_mix "
                                "order by pardes,cliparcod");
}

TFrmMetaRCA::TFrmMetaRCA(QWidget* parent) : TFormMetaGrade(TTipoGradeMeta::Vendedor, DeclaracaoFrmMetaRCA(), parent) {}

QString TFrmMetaRCA::SQLLista(QVariantList&) const
{
    // No filters, so the parameter list stays empty. The parsit test is in the inner join and
    // drops the other sellers, while the left join keeps those without a goals row, with null
    // goals.
    return QStringLiteral("select rcaparcod,pardes,mr_valor,mr_mix,mr_bonus_valor,mr_bonus_mix from rca join par on "
                          "rcaparcod=parcod and parsit='A' left join meta_rca on rcaparcod=mr_rcaparcod "
                          "order by pardes,rcaparcod");
}

TFormMetaVendedorApoio::TFormMetaVendedorApoio(QWidget* parent)
    : TFormMetaGrade(TTipoGradeMeta::VendedorApoio, DeclaracaoFormMetaVendedorApoio(), parent)
{
}

QString TFormMetaVendedorApoio::SQLLista(QVariantList&) const
{
    // The columns must carry the names in the grid's field definitions. Ordering by code after
    // name gives sellers with equal names a fixed order.
    return QStringLiteral("select rcaparcod,pardes,mva_valor_ativo,mva_valor_passivo,mva_mix_ativo,mva_mix_passivo,"
                          "mva_bonus_valor_ativo,mva_bonus_valor_passivo,mva_bonus_mix_ativo,mva_bonus_mix_passivo "
                          "from rca join par on rcaparcod=parcod and parsit='A' left join meta_vendedor_apoio on "
                          "rcaparcod=mva_rcaparcod order by pardes,rcaparcod");
}

} // namespace tavoren
