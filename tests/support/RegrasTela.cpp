#include "RegrasTela.h"
#include "EventosSuspensos.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/AvisoSaidaTela.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/PainelResizer.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "platform/PgConnection.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QDateTimeEdit>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QShowEvent>
#include <QStyleOptionFrame>
#include <QSet>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTest>
#include <QAbstractScrollArea>
#include <QTableView>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace tavoren::test {

namespace {

QString Nome(QWidget* tela, QWidget* w)
{
    const QLabel* l = tela->findChild<QLabel*>(QStringLiteral("Label_") + w->objectName());
    return w->objectName() + (l ? QStringLiteral(" (\"") + l->text() + QStringLiteral("\")") : QString());
}

// The text columns of the schema and their sizes (the widest of the tables that have a column of that name).
const QHash<QString, int>& TamanhosColunas()
{
    static QHash<QString, int> tamanhos;
    if (tamanhos.isEmpty()) {
        TQuery q(QStringLiteral("select column_name::text as coluna, max(character_maximum_length)::integer as tamanho "
                                "from information_schema.columns where table_schema = 'public' "
                                "and character_maximum_length is not null group by 1"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            tamanhos.insert(q[u"coluna"].AsString(), q[u"tamanho"].AsInteger());
    }
    return tamanhos;
}

// The column names of the schema's tables that `condicao`, over information_schema.columns, takes.
QSet<QString> LerColunasEsquema(const char* condicao)
{
    QSet<QString> colunas;
    TQuery q(QStringLiteral("select distinct column_name::text as coluna from information_schema.columns "
                            "where table_schema = 'public' and (%1)")
                 .arg(QLatin1String(condicao)));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        colunas.insert(q[u"coluna"].AsString());
    return colunas;
}

// Every column name of the schema.
const QSet<QString>& ColunasEsquema()
{
    static const QSet<QString> colunas = LerColunasEsquema("true");
    return colunas;
}

// The date and time columns of the schema.
const QSet<QString>& DatasEsquema()
{
    static const QSet<QString> colunas = LerColunasEsquema("data_type = 'date' or data_type like 'timestamp%'");
    return colunas;
}

// A statement that names what the schema lacks (a column, a table) or cannot be read: the server's class 42.
bool FaltaNoEsquema(const std::exception& e)
{
    const auto* p = dynamic_cast<const pg::PgError*>(&e);
    return p && p->sqlState().startsWith(QLatin1String("42"));
}

bool Editavel(TDBEdit* e)
{
    return !e->isHidden() && e->isEnabled() && !e->isReadOnly() && e->DataSource() && e->DataSource()->DataSet();
}

// The datasets behind the screen's bound controls, grids and data sources.
std::vector<TDataSet*> DatasetsDaTela(QWidget* tela)
{
    std::vector<TDataSet*> ds;
    const auto juntar = [&](TDataSource* f) {
        if (f && f->DataSet() && std::find(ds.begin(), ds.end(), f->DataSet()) == ds.end())
            ds.push_back(f->DataSet());
    };
    for (TLigacaoCampo* l : tela->findChildren<TLigacaoCampo*>())
        juntar(l->DataSource());
    for (TDBGrid* g : tela->findChildren<TDBGrid*>())
        juntar(g->DataSource());
    for (TDataSource* f : tela->findChildren<TDataSource*>())
        juntar(f);
    return ds;
}

// The table a dataset's records are written into: its update object's, else the one its insertion or its statement
// names first; '' when none is a table of the schema.
QString TabelaDoRegistro(TDataSet* ds)
{
    auto* q = dynamic_cast<TQuery*>(ds);
    if (!q)
        return {};
    QString tabela = q->UpdateObject() ? q->UpdateObject()->TableName : QString();
    static const QRegularExpression insercao(QStringLiteral("\\binsert\\s+into\\s+([a-z_][a-z0-9_]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression origem(QStringLiteral("\\bfrom\\s+([a-z_][a-z0-9_]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (tabela.isEmpty() && q->UpdateObject())
        tabela = insercao.match(q->UpdateObject()->InsertSQL).captured(1);
    if (tabela.isEmpty())
        tabela = origem.match(q->SQL()).captured(1);
    if (tabela.isEmpty())
        return {};
    TQuery existe(QStringLiteral("select count(*) as n from pg_class c join pg_namespace n on n.oid = c.relnamespace "
                                 "where n.nspname = 'public' and c.relkind in ('r', 'p') and c.relname = :0"));
    existe.Open(tabela.toLower());
    return existe[u"n"].AsInteger() > 0 ? tabela.toLower() : QString();
}

// The record as a clerk fills it: every empty field the screen's edits show given a sample value (a letter, 1, a
// date), so the screen's own checks let it through to the database. A value a field refuses is left out.
void PreencherAmostra(QWidget* tela, const std::vector<TDataSet*>& novos)
{
    for (TDBEdit* e : tela->findChildren<TDBEdit*>()) {
        if (!Editavel(e) || std::find(novos.begin(), novos.end(), e->DataSource()->DataSet()) == novos.end())
            continue;
        TField* f = e->Field();
        if (!f || f->ReadOnly() || f->FieldKind() != TFieldKind::fkData || !f->IsNull())
            continue;
        QVariant amostra;
        switch (f->DataType()) {
        case TFieldType::ftString:
        case TFieldType::ftFixedChar:
        case TFieldType::ftMemo:
        case TFieldType::ftUnknown:
            amostra = QStringLiteral("A");
            break;
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            amostra = 1;
            break;
        case TFieldType::ftDate:
        case TFieldType::ftDateTime:
            amostra = QDate(2010, 3, 1);
            break;
        default:
            continue;
        }
        try {
            f->SetValue(amostra);
        } catch (...) { // the field's own check: left empty, as the clerk would leave it
        }
    }
}

// The database refusing every row written into the record's tables while it stands (a trigger raising on them).
class TRecusaTabelas {
public:
    explicit TRecusaTabelas(const QStringList& tabelas)
    {
        for (const QString& t : tabelas) {
            TQuery(QStringLiteral("create trigger teste_recusa before insert or update on %1 for each row "
                                  "execute function teste_recusa()")
                       .arg(ExigirIdentificadorSQL(t)))
                .ExecSQL();
            m_tabelas << t;
        }
    }
    ~TRecusaTabelas()
    {
        for (const QString& t : m_tabelas)
            try {
                TQuery(QStringLiteral("drop trigger if exists teste_recusa on %1").arg(t)).ExecSQL();
            } catch (...) {
            }
    }
    TRecusaTabelas(const TRecusaTabelas&) = delete;
    TRecusaTabelas& operator=(const TRecusaTabelas&) = delete;

private:
    QStringList m_tabelas;
};

// The tables the watch saw written and kept since it was last emptied ("cli, cliend"), emptied again.
QString TabelasEscritas()
{
    TQuery q(QStringLiteral("select coalesce(string_agg(distinct tabela, ', ' order by tabela), '') as tabelas "
                            "from teste_escritas"));
    q.Open();
    const QString tabelas = q[u"tabelas"].AsString();
    TQuery(QStringLiteral("delete from teste_escritas")).ExecSQL();
    return tabelas;
}

// What the database says when the watch refuses a row.
QString RecusaDoBanco()
{
    return QStringLiteral("Gravação recusada pelo banco de dados.");
}

QString NomeDataset(const TDataSet* ds)
{
    return ds->Name.isEmpty() ? QStringLiteral("o registro") : ds->Name;
}

// The columns of a list whose titles are no captions, each as "<expression> titulada "<title>"": the expression of
// a statement in parts, else the field's name (an alias of a written statement counts as its caption).
QStringList TitulosSemLegenda(TDBGrid& grade, const TConsultaBusca& busca)
{
    QStringList falhas;
    const bool escrita = busca.Colunas().isEmpty();
    const QList<TColunaBusca>& colunas = busca.Colunas();
    // A marking grid's check column is titled by its mark ("X" with every row marked), not by a caption.
    const TGridCustomizado* marcas = grade.findChild<TGridCustomizado*>(QString(), Qt::FindDirectChildrenOnly);
    for (int c = 0; c < grade.ColumnCount(); ++c) {
        const TColumn& coluna = *grade.Columns(c);
        if (!coluna.Visible() || coluna.FieldName.isEmpty())
            continue;
        if (marcas && marcas->MarcacaoAtiva()
            && coluna.FieldName.compare(marcas->NomeCampoMarcacao(), Qt::CaseInsensitive) == 0)
            continue;
        const QString titulo = coluna.TitleCaption();
        QString expressao = !escrita && c < colunas.size() ? colunas[c].Expressao : coluna.FieldName;
        // A result's name the statement gave it (an alias, or no column of the schema) is its caption.
        if (escrita && (!ColunasEsquema().contains(expressao.toLower())
                        || busca.SQL().contains(QRegularExpression(QStringLiteral("\\bas\\s+\"?")
                                                                       + QRegularExpression::escape(expressao)
                                                                       + QStringLiteral("\\b"),
                                                                   QRegularExpression::CaseInsensitiveOption))))
            expressao = QStringLiteral("? as ") + expressao;
        if (!TituloDeColuna(titulo, expressao))
            falhas << expressao + QStringLiteral(" titulada \"") + titulo + u'"';
    }
    return falhas;
}

} // namespace

void VigiarEscritas()
{
    TQuery(QStringLiteral(
               "create table if not exists teste_escritas (tabela text not null); "
               "create or replace function teste_escrita() returns trigger language plpgsql as $$ "
               "begin insert into teste_escritas values (tg_table_name); return null; end $$; "
               "create or replace function teste_recusa() returns trigger language plpgsql as $$ "
               "begin raise exception '%1'; end $$; "
               "do $$ declare t record; begin "
               "for t in select c.relname from pg_class c join pg_namespace n on n.oid = c.relnamespace "
               "where n.nspname = 'public' and c.relkind in ('r', 'p') and not c.relispartition "
               // A commit's proof is the data layer's own row, not what a screen wrote.
               "and c.relname not in ('teste_escritas', 'transacao_gravada') loop "
               "execute format('create trigger teste_escrita after insert or update or delete on %I "
               "for each row execute function teste_escrita()', t.relname); "
               "end loop; end $$")
               .arg(RecusaDoBanco()))
        .ExecSQL();
}

QStringList GravacoesRecusadas(QWidget* tela, QStringList& Mensagens)
{
    auto* novo = tela->findChild<QAbstractButton*>(QStringLiteral("tbNovo"));
    auto* gravar = tela->findChild<QAbstractButton*>(QStringLiteral("tbGravar"));
    if (!novo || !gravar || !novo->isVisible() || !novo->isEnabled())
        return {};
    Mensagens.clear();
    novo->click();
    QApplication::processEvents();
    std::vector<TDataSet*> novos;
    for (TDataSet* ds : DatasetsDaTela(tela))
        if (ds->State() == TDataSetState::dsInsert)
            novos.push_back(ds);
    if (novos.empty() || !gravar->isEnabled())
        return {};
    PreencherAmostra(tela, novos);
    QStringList tabelas;
    for (TDataSet* ds : novos)
        if (const QString t = TabelaDoRegistro(ds); !t.isEmpty() && !tabelas.contains(t))
            tabelas << t;
    QStringList falhas;
    TabelasEscritas();
    const TRecusaTabelas recusa(tabelas);
    const auto clicarGravar = [&] {
        Mensagens.clear();
        gravar->click();
        QApplication::processEvents();
        const QStringList ditas = Mensagens;
        if (dbkuo().InTransaction()) {
            falhas << QStringLiteral("\"Gravar\" deixou uma transação aberta");
            dbkuo().Rollback();
        }
        return ditas;
    };
    const QStringList primeira = clicarGravar();
    const QString dita = primeira.join(u" / ");
    const bool peloBanco = dita.contains(RecusaDoBanco());
    const bool recusada = std::any_of(novos.begin(), novos.end(), [](TDataSet* ds) { return ds->IsEditing(); });
    if (!recusada) {
        for (TDataSet* ds : novos)
            if (peloBanco || (ds->Active() && ds->UpdatesPending()))
                falhas << NomeDataset(ds) + QStringLiteral(": recusado (\"") + dita
                              + QStringLiteral("\"), saiu da edição sem ser gravado");
        TabelasEscritas();
        return falhas;
    }
    for (TDataSet* ds : novos)
        if (ds->IsEditing() && ds->State() != TDataSetState::dsInsert)
            falhas << NomeDataset(ds) + QStringLiteral(": depois da recusa (\"") + dita
                          + QStringLiteral("\") o registro novo voltou como gravado");
    if (const QString escritas = TabelasEscritas(); !escritas.isEmpty())
        falhas << QStringLiteral("a gravação recusada (\"") + dita + QStringLiteral("\") deixou gravado em ")
                      + escritas;
    // Refused by the database once the screen's checks let it through, it reaches the database again the same way
    // (a screen's own refusal may name its field in other words once the field has the focus).
    const QStringList segunda = clicarGravar();
    if (peloBanco && segunda != primeira)
        falhas << QStringLiteral("o segundo \"Gravar\" disse \"") + segunda.join(u" / ")
                      + QStringLiteral("\" onde o primeiro disse \"") + dita + u'"';
    if (const QString escritas = TabelasEscritas(); !escritas.isEmpty())
        falhas << QStringLiteral("o segundo \"Gravar\" gravou em ") + escritas;
    for (TDataSet* ds : novos)
        if (ds->Active() && ds->IsEditing())
            ds->Cancel();
    QApplication::processEvents();
    return falhas;
}

namespace {

// A field on the screen as the clerk finds it: itself and what holds it not hidden, a page of a tab set taken as shown.
bool NaTela(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w; p && p != janela; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return false;
    return true;
}

// The fields of the clerk's road that take no typing now and say nothing about it when entered.
QStringList CamposMudos(QWidget* tela, const QString& quando)
{
    QStringList falhas;
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        const bool edit = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
                          || qobject_cast<QAbstractSpinBox*>(w);
        // A spin box's or a combo's own line edit is its box's; a browser shows a page.
        if (!edit || qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget())
            || w->inherits("QTextBrowser"))
            continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !NaTela(w, tela->window()) || SomenteExibicao(w))
            continue;
        if (!AceitaDigitacao(w) && MotivoSemDigitacao(w).trimmed().isEmpty())
            falhas << Nome(tela, w) + QStringLiteral(" não aceita digitação ") + quando + QStringLiteral(" e não diz por quê");
    }
    return falhas;
}

} // namespace

QStringList CamposSemDigitacaoMudos(QWidget* tela)
{
    QStringList falhas = CamposMudos(tela, QStringLiteral("ao abrir"));
    auto* novo = tela->findChild<QAbstractButton*>(QStringLiteral("tbNovo"));
    if (!novo || !novo->isVisible() || !novo->isEnabled())
        return falhas;
    // A record begun: what the clerk types first. The record is given up afterwards.
    const QPointer<QWidget> guarda(tela);
    novo->click();
    QApplication::processEvents();
    if (!guarda)
        return falhas;
    std::vector<TDataSet*> novos;
    for (TDataSet* ds : DatasetsDaTela(tela))
        if (ds->State() == TDataSetState::dsInsert)
            novos.push_back(ds);
    if (novos.empty())
        return falhas;
    falhas << CamposMudos(tela, QStringLiteral("num registro novo"));
    for (TDataSet* ds : novos)
        if (ds->Active() && ds->IsEditing())
            ds->Cancel();
    QApplication::processEvents();
    return falhas;
}

namespace {

// What the screen's status lines show, panel by panel.
QStringList TextosStatus(QWidget* tela)
{
    QStringList textos;
    for (QStatusBar* b : tela->findChildren<QStatusBar*>()) {
        textos << b->currentMessage();
        for (QLabel* l : b->findChildren<QLabel*>())
            textos << l->text();
    }
    return textos;
}

// What the screens say while it stands, told apart from the questions they ask; each answered by the provider that
// was in use.
class TDitosVigiados : public TProvedorRespostas {
public:
    TDitosVigiados() : m_anterior(ProvedorRespostas()) { InstalarProvedorRespostas(this); }
    ~TDitosVigiados() override { InstalarProvedorRespostas(&m_anterior); }
    TDitosVigiados(const TDitosVigiados&) = delete;
    TDitosVigiados& operator=(const TDitosVigiados&) = delete;

    QStringList avisos, perguntas;
    int janelas = 0;

    int ExibirMensagem(TFormMens& janela, const TMensagemExibida& m) override
    {
        const bool pergunta = m.tipo & (tmConfirmaExclusao | tmConfirmaGravacao | tmConfirmacao | tmAlterarCancelar
                                        | tmAlterarExcluir | tmOkCancelar);
        (pergunta ? perguntas : avisos) << m.mensagem;
        return m_anterior.ExibirMensagem(janela, m);
    }
    bool ObterTexto(const QString& titulo, const QString& rotulo, QString& valor) override
    {
        return m_anterior.ObterTexto(titulo, rotulo, valor);
    }
    int ExecutarModal(QWidget& janela) override
    {
        ++janelas;
        return m_anterior.ExecutarModal(janela);
    }

private:
    TProvedorRespostas& m_anterior;
};

} // namespace

QStringList GravacoesMudas(QWidget* tela, QStringList& Mensagens, const std::function<bool(QWidget*)>& Preparar,
                           bool* Gravou)
{
    if (Gravou)
        *Gravou = false;
    auto* gravar = tela->findChild<QAbstractButton*>(QStringLiteral("tbGravar"));
    const auto pronto = [](QAbstractButton* b) { return b && b->isVisible() && b->isEnabled(); };
    auto* novo = tela->findChild<QAbstractButton*>(QStringLiteral("tbNovo"));
    auto* alterar = tela->findChild<QAbstractButton*>(QStringLiteral("tbAlterar"));
    if (!gravar || (!Preparar && !pronto(novo) && !pronto(alterar)))
        return {};
    Mensagens.clear();
    const QPointer<QWidget> guarda(tela);
    QStringList falhas;
    // The record the save is to keep: the screen's own steps, else a new one with sample values, else the record
    // the screen opened with, taken up as it stands.
    const bool inserir = !Preparar && pronto(novo);
    if (Preparar) {
        if (!Preparar(tela))
            return {QStringLiteral("não chegou a um registro para gravar: ") + Mensagens.join(u" / ")};
    } else {
        (inserir ? novo : alterar)->click();
        QApplication::processEvents();
    }
    if (!guarda)
        return falhas;
    std::vector<TDataSet*> novos;
    for (TDataSet* ds : DatasetsDaTela(tela))
        if (inserir ? ds->State() == TDataSetState::dsInsert : ds->IsEditing())
            novos.push_back(ds);
    if ((novos.empty() && !Preparar) || !pronto(gravar))
        return Preparar ? QStringList{QStringLiteral("\"Gravar\" fora de alcance depois do preparo")} : falhas;
    if (inserir)
        PreencherAmostra(tela, novos);
    TabelasEscritas();
    LimparAvisosSaida();
    QSet<QWidget*> antes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            antes << w;
    TDitosVigiados ditos;
    Mensagens.clear();
    gravar->click();
    QApplication::processEvents();
    if (dbkuo().InTransaction()) {
        falhas << QStringLiteral("\"Gravar\" deixou uma transação aberta");
        dbkuo().Rollback();
    }
    bool janela = ditos.janelas > 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !antes.contains(w)) {
            janela = true;
            w->hide();
        }
    const bool recusada =
        guarda && std::any_of(novos.begin(), novos.end(), [](TDataSet* ds) { return ds->IsEditing(); });
    const QString escritas = TabelasEscritas();
    // A question the save asks on its way ("Tem certeza que deseja gravar ...?") tells nothing of its outcome.
    const bool dito = !ditos.avisos.isEmpty() || !AvisosSaida().isEmpty() || janela
                      || (guarda && !TextosStatus(guarda).filter(QStringLiteral("gravad"), Qt::CaseInsensitive).isEmpty());
    if (!recusada && !escritas.isEmpty()) {
        if (Gravou)
            *Gravou = true;
        if (!dito)
            falhas << QStringLiteral("\"Gravar\" gravou em ") + escritas + QStringLiteral(" sem dizer nada")
                          + (ditos.perguntas.isEmpty() ? QString()
                                                       : QStringLiteral(" (só perguntou \"")
                                                             + ditos.perguntas.join(QStringLiteral("\" / \""))
                                                             + QStringLiteral("\")"));
    }
    if (Preparar && (escritas.isEmpty() || recusada))
        falhas << QStringLiteral("\"Gravar\" não gravou o registro preparado: ") + Mensagens.join(u" / ");
    if (guarda)
        for (TDataSet* ds : novos)
            if (ds->Active() && ds->IsEditing())
                ds->Cancel();
    QApplication::processEvents();
    return falhas;
}

namespace {

// Each page of each tab set of the screen shown in turn (its own handlers left out), `visitar` called on each with
// the page's name ('' for the screen as it opened); every tab set back on its page afterwards.
void PercorrerPaginas(QWidget* tela, const std::function<void(const QString& pagina)>& visitar)
{
    visitar(QString());
    for (QTabWidget* abas : tela->findChildren<QTabWidget*>()) {
        if (!NaTela(abas, tela->window()))
            continue;
        const int atual = abas->currentIndex();
        const QSignalBlocker bloqueio(abas);
        for (int i = 0; i < abas->count(); ++i) {
            if (i == atual || !abas->isTabEnabled(i))
                continue;
            abas->setCurrentIndex(i);
            QApplication::processEvents();
            visitar(abas->tabText(i).remove(u'&') + QStringLiteral(": "));
        }
        abas->setCurrentIndex(atual);
        QApplication::processEvents();
    }
}

// Where the first letter of a line edit's text stands against where it stands with no scroll, in pixels.
int DeslocamentoInicio(QLineEdit* e)
{
    e->repaint();
    const int antes = e->fontMetrics().horizontalAdvance(e->text().left(e->cursorPosition()));
    return e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() - antes;
}

// The first moment `e`, given `longo`, shows its end and not its start ('' when it keeps its start at each): the text
// written; written again unchanged (a record shown again, a save, a code typed again); written while the box takes
// typing and the box read-only again (a record altered and saved); the box hidden and shown again (another page);
// the box entered by Tab.
QString MomentoSemInicio(QLineEdit* e, const QString& longo, int semRolagem, const QString& proprio)
{
    const auto perdeu = [&] { return DeslocamentoInicio(e) < semRolagem - 1; };
    e->setText(longo);
    if (perdeu())
        return QStringLiteral("escrito");
    e->setText(longo);
    if (perdeu())
        return QStringLiteral("escrito de novo");
    {
        // Written while it took typing, its screen's handlers of the text kept out (they would read the sample).
        const QSignalBlocker bloqueio(e);
        e->setReadOnly(false);
        e->setText(QString());
        e->setText(longo);
    }
    e->setReadOnly(true);
    if (perdeu())
        return QStringLiteral("escrito em edição e gravado");
    QShowEvent mostrado; // shown again (another page): sent, since hiding a focused box would move the focus
    QCoreApplication::sendEvent(e, &mostrado);
    if (perdeu())
        return QStringLiteral("mostrado de novo");
    if (e->focusPolicy() != Qt::NoFocus && e->isEnabled() && e->window()->isActiveWindow()) {
        QWidget* antes = QApplication::focusWidget();
        e->setFocus(Qt::TabFocusReason);
        if (e->hasFocus()) {
            const bool entrou = perdeu();
            e->setText(proprio); // left with its own text: its exit handlers read no sample
            if (antes)
                antes->setFocus(Qt::OtherFocusReason);
            else
                e->clearFocus();
            if (entrou)
                return QStringLiteral("com o foco");
        }
    }
    return {};
}

// Inside a collapsible group shown collapsed (the clerk opens it to reach what it holds).
bool Recolhido(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (const auto* r = p->findChild<TPainelResizer*>(QString(), Qt::FindDirectChildrenOnly); r && !r->Expandido())
            return true;
    return false;
}

} // namespace

QStringList TextosSemInicio(QWidget* tela)
{
    QStringList falhas;
    QSet<QWidget*> vistos;
    PercorrerPaginas(tela, [&](const QString& pagina) {
        for (QLineEdit* e : tela->findChildren<QLineEdit*>()) {
            if (vistos.contains(e) || !e->isVisible() || !e->isReadOnly() || e->width() < 20
                || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
                continue;
            vistos << e;
            const QString antes = e->text();
            // Measured laid from the left: a number's box aligned right starts a text longer than itself there too.
            const Qt::Alignment alinhamento = e->alignment();
            e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            e->setText(QStringLiteral("A"));
            const int semRolagem = DeslocamentoInicio(e);
            // A name as long as a lookup brings, wider than the box.
            QString longo = QStringLiteral("DISTRIBUIDORA CAMPO VERDE SP");
            while (e->fontMetrics().horizontalAdvance(longo) < 2 * e->width())
                longo += QStringLiteral(" COMERCIO DE MERCADORIAS");
            const QString momento = MomentoSemInicio(e, longo, semRolagem, antes);
            e->setText(antes);
            e->setAlignment(alinhamento);
            if (!momento.isEmpty())
                falhas << pagina + e->objectName() + QStringLiteral(" mostra o fim de um texto longo, não o começo")
                              + (momento == u"escrito" ? QString() : QStringLiteral(" (") + momento + u')');
        }
        for (QTableView* g : tela->findChildren<QTableView*>()) {
            if (vistos.contains(g) || !g->isVisible() || g->horizontalHeader()->isHidden())
                continue;
            vistos << g;
            const QHeaderView* titulos = g->horizontalHeader();
            for (int c = 0; c < g->model()->columnCount(); ++c) {
                if (g->isColumnHidden(c) || g->columnWidth(c) <= 0)
                    continue;
                const int precisa = titulos->sectionSizeHint(c);
                if (g->columnWidth(c) < precisa)
                    falhas << pagina + g->objectName() + QStringLiteral(" corta o título \"")
                                  + g->model()->headerData(c, Qt::Horizontal).toString()
                                  + QStringLiteral("\" (%1 px de %2)").arg(g->columnWidth(c)).arg(precisa);
            }
        }
    });
    return falhas;
}

QStringList TextosMostradosSemInicio(QWidget* tela)
{
    QStringList falhas;
    for (QLineEdit* e : tela->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isReadOnly() || e->text().isEmpty() || e->hasFocus()
            || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        // A box scrolls to keep its cursor in sight: a cursor past the box's width leaves the first letters out.
        const int largura = e->contentsRect().width() - 8;
        if (e->fontMetrics().horizontalAdvance(e->text().left(e->cursorPosition())) >= largura)
            falhas << e->objectName() + QStringLiteral(" mostra \"") + e->text() + QStringLiteral("\" sem o começo");
    }
    return falhas;
}

namespace {

// `medir` run on the window at its opening size; a maximised window fills the desktop, so it is measured at the size
// it has on the smallest one, frame left out, and given its own back afterwards.
void NaMenorTela(QWidget* janela, const std::function<void()>& medir)
{
    const QSize antes = janela->size();
    if (janela->isMaximized() || janela->isFullScreen()) {
        janela->resize(kTelaMinima - kMolduraMinima);
        QApplication::processEvents();
    }
    medir();
    if (janela->size() != antes) {
        janela->resize(antes);
        QApplication::processEvents();
    }
}

} // namespace

QStringList ControlesForaDaJanela(QWidget* tela)
{
    QStringList falhas;
    QWidget* janela = tela->window();
    NaMenorTela(janela, [&] {
        QSet<QWidget*> vistos;
        const auto legenda = [](QString t) { return t.remove(u'&').trimmed(); };
        PercorrerPaginas(tela, [&](const QString& pagina) {
            for (QWidget* w : tela->findChildren<QWidget*>()) {
                if (vistos.contains(w) || !w->isVisible())
                    continue;
                auto* botao = qobject_cast<QAbstractButton*>(w);
                auto* rotulo = qobject_cast<QLabel*>(w);
                auto* abas = qobject_cast<QTabBar*>(w);
                if (!botao && !rotulo && !abas)
                    continue;
                vistos << w;
                if (Recolhido(w, janela))
                    continue;
                const QString nome = pagina + w->objectName();
                // In sight: the part of it its window and the widgets holding it let show. A screen taller than the
                // display scrolls down to it; none scrolls sideways.
                if (botao && botao->isEnabled()) {
                    const QRect inteiro(w->mapTo(janela, QPoint(0, 0)), w->size());
                    QRect visivel = inteiro;
                    // Past the first scrolling viewport (and the window itself then) only the sides clip.
                    bool rola = false;
                    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
                        const QRect area(p == janela ? QPoint(0, 0) : p->mapTo(janela, QPoint(0, 0)), p->size());
                        if (auto* a = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); a && a->viewport() == p)
                            rola = true;
                        visivel &= rola ? QRect(area.left(), visivel.top(), area.width(), visivel.height()) : area;
                        if (p == janela)
                            break;
                    }
                    if (visivel.size() != w->size())
                        falhas << nome + QStringLiteral(" (\"") + legenda(botao->text())
                                      + QStringLiteral("\") fora da janela de %1x%2").arg(janela->width()).arg(janela->height());
                }
                const QFontMetrics fm = w->fontMetrics();
                if (botao && !legenda(botao->text()).isEmpty()) {
                    // A check box's or option's hint is its box and caption; a button's, its caption and margins.
                    const bool marca = botao->inherits("QCheckBox") || botao->inherits("QRadioButton");
                    const int icone = botao->icon().isNull() ? 0 : botao->iconSize().width() + 4;
                    const int precisa = marca ? botao->sizeHint().width()
                                              : fm.horizontalAdvance(legenda(botao->text())) + icone + 6;
                    if (botao->width() < precisa)
                        falhas << nome + QStringLiteral(" corta a legenda \"") + legenda(botao->text())
                                      + QStringLiteral("\" (%1 px de %2)").arg(botao->width()).arg(precisa);
                } else if (rotulo && !rotulo->wordWrap() && rotulo->textFormat() != Qt::RichText && rotulo->pixmap().isNull()
                           && !legenda(rotulo->text()).isEmpty() && !Qt::mightBeRichText(rotulo->text())) {
                    int precisa = 0;
                    for (const QString& linha : legenda(rotulo->text()).split(u'\n'))
                        precisa = std::max(precisa, fm.horizontalAdvance(linha));
                    if (rotulo->contentsRect().width() < precisa)
                        falhas << nome + QStringLiteral(" corta a legenda \"") + legenda(rotulo->text())
                                      + QStringLiteral("\" (%1 px de %2)").arg(rotulo->contentsRect().width()).arg(precisa);
                } else if (abas) {
                    for (int i = 0; i < abas->count(); ++i)
                        if (abas->isTabVisible(i)
                            && (abas->tabRect(i).width() < fm.horizontalAdvance(legenda(abas->tabText(i))) + 8
                                || !abas->rect().contains(abas->tabRect(i))))
                            falhas << nome + QStringLiteral(" corta a aba \"") + legenda(abas->tabText(i)) + u'"';
                }
            }
        });
    });
    return falhas;
}

QStringList ImpressoesMudas(QWidget* tela, const std::function<qsizetype()>& Ditos)
{
    QStringList falhas;
    // A print may close its screen and the screen delete itself (a dialog's print and close).
    const QPointer<QWidget> guarda(tela);
    const auto impressao = [](const QAbstractButton* b) {
        if (!b->inherits("QPushButton") && !b->inherits("QToolButton"))
            return false; // an option naming the printer is no print
        // Named by its caption when it has one ("bbImprimir" titled "Selecionar" selects).
        const QString texto = QString(b->text()).remove(u'&').trimmed();
        return texto.isEmpty() ? b->objectName().contains(QLatin1String("Impr"), Qt::CaseInsensitive)
                               : texto.startsWith(QLatin1String("Impr"), Qt::CaseInsensitive);
    };
    for (QPointer<QAbstractButton> b : tela->findChildren<QAbstractButton*>()) {
        if (!b || !impressao(b) || !b->isVisible() || !b->isEnabled())
            continue;
        const QString nome = b->objectName() + QStringLiteral(" (\"") + QString(b->text()).remove(u'&') + u'"' + u')';
        QSet<QWidget*> antes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                antes << w;
        const qsizetype ditos = Ditos();
        // A progress memo of the screen is where some prints speak.
        const auto textosMemos = [&guarda] {
            QStringList t;
            if (!guarda)
                return t;
            for (QPlainTextEdit* m : guarda->findChildren<QPlainTextEdit*>())
                t << m->toPlainText();
            for (QTextEdit* m : guarda->findChildren<QTextEdit*>())
                t << m->toPlainText();
            return t;
        };
        const QStringList memos = textosMemos();
        LimparAvisosSaida();
        b->click();
        QApplication::processEvents();
        bool janela = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !antes.contains(w)) {
                janela = true;
                w->hide();
            }
        if (Ditos() == ditos && AvisosSaida().isEmpty() && !janela && (!guarda || textosMemos() == memos))
            falhas << nome + QStringLiteral(": imprimiu sem dizer o que nem onde");
        if (!guarda || !guarda->isVisible())
            break; // the print closed its screen
    }
    return falhas;
}

QStringList ModosBuscaForaDoPadrao(QWidget* tela)
{
    QStringList falhas;
    // Labels are printed by scanning the package: that screen starts by the bar code.
    const QString padrao = TModoBuscaProduto::Legenda(tela->objectName() == QLatin1String("FormImprEtiq")
                                                          ? TModoBuscaProduto::CodigoBarras
                                                          : TModoBuscaProduto::Produto);
    for (QAbstractButton* b : tela->findChildren<QAbstractButton*>()) {
        const QString modo = b->text();
        if (TModoBuscaProduto::Legenda(TModoBuscaProduto::DeLegenda(modo)) != modo || !b->isVisible())
            continue;
        if (modo != padrao)
            falhas << b->objectName() + QStringLiteral(" começa em \"") + modo + QStringLiteral("\", não em \"")
                          + padrao + u'"';
        if (b->toolTip() != DicaModoBuscaProduto(modo))
            falhas << b->objectName() + QStringLiteral(" não diz o modo por inteiro (\"") + b->toolTip() + u'"'
                          + u')';
    }
    return falhas;
}

namespace {

// A closed dataset opened as a screen would open it before any choice: every parameter 0, else every parameter
// NULL (a date's, a text's). False when neither opens it.
bool AbrirSemLinhas(TDataSet& ds)
{
    try {
        ds.ReabrirComParametrosZerados();
        return true;
    } catch (...) {
    }
    auto* q = dynamic_cast<TQuery*>(&ds);
    if (!q)
        return false;
    try {
        q->Close();
        for (int i = 0; i < q->ParamCount(); ++i)
            q->Params(i).Value = QVariant::fromValue(nullptr); // sent as a NULL of the type its place gives
        q->Open();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

namespace {

// How a total is named in the rule's messages: by its label (a status bar's panel by its bar), else (a marking
// grid's) by the control that holds it.
QString NomeTotal(const TTotalColuna& t)
{
    const QString sufixo = (t.CampoMarca().isEmpty() ? QStringLiteral(" (total de ") : QStringLiteral(" (marcados, total de "))
                           + t.Campo() + u')';
    if (const QLabel* visor = t.Visor())
        return !visor->objectName().isEmpty() ? visor->objectName()
               : visor->parentWidget()       ? visor->parentWidget()->objectName() + sufixo
                                             : t.Campo();
    for (const QObject* o = t.parent(); o; o = o->parent())
        if (!o->objectName().isEmpty())
            return o->objectName() + sufixo;
    return t.Campo();
}

} // namespace

QStringList TotaisQueNaoSeguem(QWidget* tela, QStringList* Visitados)
{
    QStringList falhas;
    QHash<TDataSet*, std::vector<TFieldDef>> declarados;
    for (TTotalColuna* t : tela->findChildren<TTotalColuna*>()) {
        TDataSet* ds = t->DataSet();
        const QLabel* visor = t->Visor();
        if (!ds)
            continue;
        const QString nome = NomeTotal(*t);
        // A list whose statement its search writes opens on its declared fields alone: it gets the fields its totals
        // sum and mark for the walk, as its search would bring them (its handlers of the search's rows held off), and
        // its own declaration back at the end.
        const std::vector<TDataSource*> semFontes;
        const auto* q = dynamic_cast<const TQuery*>(ds);
        if (q && q->SQL().trimmed().isEmpty() && (!ds->Active() || declarados.contains(ds))) {
            std::vector<TFieldDef> defs = ds->FieldDefs();
            for (const QString& campo : {t->CampoMarca(), t->Campo()})
                if (!campo.isEmpty() && !ds->FindField(campo))
                    defs.push_back(campo == t->CampoMarca() ? TFieldDef(campo).DataType(TFieldType::ftString).Size(1)
                                                            : TFieldDef(campo).DataType(TFieldType::ftFloat));
            if (!declarados.contains(ds))
                declarados.insert(ds, ds->FieldDefs());
            if (defs.size() > ds->FieldDefs().size() || !ds->Active()) {
                TEventosSuspensos suspensos(*ds, semFontes);
                ds->SetFieldDefs(defs);
                // A field declared to take its type from the search's result takes text here.
                for (size_t i = 0; i < defs.size(); ++i)
                    if (ds->Fields(int(i)).DataType() == TFieldType::ftUnknown)
                        defs[i].DataType(TFieldType::ftString);
                ds->SetFieldDefs(std::move(defs));
                ds->Open();
            }
        } else if (!ds->Active() && !AbrirSemLinhas(*ds)) {
            continue; // made by a search: no rows to change here
        }
        TField* f = ds->FindField(t->Campo());
        if (!f) {
            falhas << nome + QStringLiteral(": soma ") + t->Campo() + QStringLiteral(", que as linhas não têm");
            continue;
        }
        TField* marca = t->CampoMarca().isEmpty() ? nullptr : ds->FindField(t->CampoMarca());
        if (!t->CampoMarca().isEmpty() && !marca) {
            falhas << nome + QStringLiteral(": conta as linhas marcadas em ") + t->CampoMarca()
                          + QStringLiteral(", que as linhas não têm");
            continue;
        }
        if (ds->IsEditing())
            continue; // a row the screen is typing stays the screen's
        if (Visitados)
            *Visitados << nome;
        // Without a label of its own (a marking grid's, handed to the screen), the total it holds.
        const auto mostrado = [&] { return visor ? visor->text() : t->Texto(t->Total()); };
        const auto conferir = [&](const QString& passo) {
            double soma = 0;
            ds->VisitarVisiveis([&](bool) {
                if (t->Conta(*ds))
                    soma += t->Parcela(*f);
            });
            if (const QString esperado = t->Texto(ArredondarValor(soma, 2)); mostrado() != esperado)
                falhas << nome + QStringLiteral(": ") + passo + QStringLiteral(", mostra \"") + mostrado()
                              + QStringLiteral("\" onde as linhas somam \"") + esperado + u'"';
        };
        conferir(QStringLiteral("como abriu"));
        const TDataSetNotifyEvent calculos = ds->OnCalcFields;
        TUpdateSQL* gravacao = ds->UpdateObject();
        std::vector<TField*> obrigatorios;
        const TBookmark antes = ds->GetBookmark();
        {
            TEventosSuspensos suspensos(*ds, semFontes);
            ds->OnCalcFields = calculos;
            ds->SetUpdateObject(nullptr);
            for (int i = 0; i < ds->FieldCount(); ++i)
                if (ds->Fields(i).Required()) {
                    obrigatorios.push_back(&ds->Fields(i));
                    ds->Fields(i).SetRequired(false);
                }
            // The new row marked, so that a total of the marked rows takes it; a count has no value to type.
            const bool somenteLeitura = f->ReadOnly(), marcaSomenteLeitura = marca && marca->ReadOnly();
            f->SetReadOnly(false);
            if (marca)
                marca->SetReadOnly(false);
            const bool digitar = !t->Contagem() && f != marca;
            try {
                ds->Append();
                if (marca)
                    marca->SetAsString(t->Marca());
                if (digitar)
                    f->SetAsFloat(1234.5);
                conferir(digitar ? QStringLiteral("com 1.234,50 digitado numa linha nova")
                                 : QStringLiteral("com uma linha nova"));
                ds->Post();
                conferir(QStringLiteral("com a linha nova gravada"));
                if (const TBookmark nova = ds->GetBookmark(); ds->BookmarkValid(nova)) {
                    ds->Edit();
                    if (digitar) {
                        f->SetAsFloat(10.25);
                        conferir(QStringLiteral("com o valor da linha nova mudado"));
                    }
                    if (marca) {
                        marca->SetAsString(QString());
                        conferir(QStringLiteral("com a linha nova desmarcada"));
                    }
                    ds->Cancel();
                    conferir(QStringLiteral("com a mudança cancelada"));
                    ds->GotoBookmark(nova);
                    ds->Delete();
                    conferir(QStringLiteral("com a linha nova apagada"));
                }
            } catch (const std::exception& x) {
                falhas << nome + QStringLiteral(": as linhas não mudaram: ") + QString::fromUtf8(x.what());
                if (ds->IsEditing())
                    ds->Cancel();
            }
            for (TField* campo : obrigatorios)
                campo->SetRequired(true);
            f->SetReadOnly(somenteLeitura);
            if (marca)
                marca->SetReadOnly(marcaSomenteLeitura);
            ds->SetUpdateObject(gravacao);
            if (ds->BookmarkValid(antes))
                ds->GotoBookmark(antes);
        }
    }
    const std::vector<TDataSource*> semFontes;
    for (auto it = declarados.begin(); it != declarados.end(); ++it) {
        TEventosSuspensos suspensos(*it.key(), semFontes);
        it.key()->SetFieldDefs(it.value());
    }
    return falhas;
}

namespace {

// The first key of the statement's last ORDER BY, lower case ("folhaano desc"); '' when it orders by nothing.
QString PrimeiraChaveDaOrdem(const QString& sql)
{
    static const QRegularExpression ordem(QStringLiteral("order\\s+by\\s+([^,]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m;
    for (auto it = ordem.globalMatch(sql); it.hasNext();)
        m = it.next();
    static const QRegularExpression limite(QStringLiteral("\\s+limit\\s.*$|;.*$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    return m.hasMatch() ? m.captured(1).remove(limite).trimmed().toLower() : QString();
}

QString PeriodosForaDeOrdem(const TDataSet& lista, const QString& chave)
{
    static const QRegularExpression ano(QStringLiteral("^\\w*ano$"));
    static const QRegularExpression mes(QStringLiteral("^(\\w*mes|mes(cod|des))$"));
    QString colunaAno;
    bool temMes = false;
    for (int i = 0; i < lista.FieldCount(); ++i) {
        const QString nome = lista.Fields(i).FieldName().toLower();
        if (colunaAno.isEmpty() && nome.contains(ano))
            colunaAno = nome;
        else if (nome.contains(mes))
            temMes = true;
    }
    if (colunaAno.isEmpty() || !temMes)
        return {};
    static const QRegularExpression descendente(QStringLiteral("\\bdesc\\b"));
    if (chave.contains(colunaAno) && chave.contains(descendente))
        return {};
    return QStringLiteral("lista de períodos ordenada por \"") + (chave.isEmpty() ? QStringLiteral("nada") : chave)
           + QStringLiteral("\", não pelo ") + colunaAno + QStringLiteral(" do último ao primeiro");
}

bool Data(const TField& f)
{
    return f.DataType() == TFieldType::ftDate || f.DataType() == TFieldType::ftDateTime;
}

// The column a key of an ORDER BY names, without its table ("nf.nfdemi desc": nfdemi).
QString ColunaDaChave(const QString& chave)
{
    const QString coluna = chave.section(u' ', 0, 0);
    return coluna.mid(coluna.lastIndexOf(u'.') + 1);
}

// A list led by a date, or whose statement orders it by one (shown or not), states that date's order in its
// statement - the latest first, or the earliest first when the statement says "asc" itself - and opens in it
// (`aberta`, the first key of the order it opened in): its rows, when it shows the date, come in that order.
QString DatasForaDeOrdem(const TDataSet& lista, const QString& declarada, const QString& aberta)
{
    const QString coluna = ColunaDaChave(declarada);
    const TField* ordenada = coluna.isEmpty() ? nullptr : lista.FindField(coluna);
    if (ordenada && !Data(*ordenada))
        ordenada = nullptr;
    const TField* primeira = lista.FieldCount() > 0 && Data(lista.Fields(0)) ? &lista.Fields(0) : nullptr;
    // Ordered by a date of its table it does not show: the order stated and opened in, its rows unseen.
    const bool oculta = !ordenada && !coluna.isEmpty() && !lista.FindField(coluna) && DatasEsquema().contains(coluna);
    if (!ordenada && !primeira && !oculta)
        return {};
    static const QRegularExpression descendente(QStringLiteral("\\bdesc\\b")),
        ascendente(QStringLiteral("\\basc\\b"));
    const bool desc = declarada.contains(descendente);
    const QString data = ordenada ? ordenada->FieldName() : oculta ? coluna : primeira->FieldName();
    if ((!ordenada && !oculta) || (!desc && !declarada.contains(ascendente)))
        return QStringLiteral("lista de datas ordenada por \"") + (declarada.isEmpty() ? QStringLiteral("nada") : declarada)
               + QStringLiteral("\", não pela ") + data + QStringLiteral(" da última à primeira");
    if (ColunaDaChave(aberta).compare(data, Qt::CaseInsensitive) != 0 || aberta.contains(descendente) != desc)
        return QStringLiteral("lista de datas ordenada por \"") + declarada + QStringLiteral("\" aberta por \"")
               + (aberta.isEmpty() ? QStringLiteral("nada") : aberta) + u'"';
    if (!ordenada)
        return {};
    QDateTime anterior;
    for (int linha = 0; linha < lista.RecordCount(); ++linha) {
        const QDateTime d = lista.RecordValue(linha, ordenada->Index()).toDateTime();
        if (!d.isValid())
            continue;
        if (anterior.isValid() && (desc ? d > anterior : d < anterior))
            return QStringLiteral("lista de datas por ") + ordenada->FieldName() + QStringLiteral(" com ")
                   + d.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" depois de ")
                   + anterior.toString(QStringLiteral("dd/MM/yyyy"));
        anterior = d;
    }
    return {};
}

} // namespace

QString ListaForaDeOrdem(const TDataSet& lista, const QString& sql, const QString& declarada)
{
    const QString chave = PrimeiraChaveDaOrdem(sql);
    const QString periodos = PeriodosForaDeOrdem(lista, chave);
    return periodos.isEmpty()
               ? DatasForaDeOrdem(lista, declarada.isEmpty() ? chave : PrimeiraChaveDaOrdem(declarada), chave)
               : periodos;
}

bool TituloDeColuna(const QString& titulo, const QString& expressao)
{
    const QString t = titulo.trimmed();
    if (t.isEmpty() || t.front().isLower() || t.contains(u'_'))
        return false;
    // The statement's own alias is its caption ("deppcod as Codigo"); a name the expression itself reads is not
    // ("uvecod" shown as "Uvecod", "case when tcbaidoc = ..." as "Tcbaidoc").
    static const QRegularExpression alias(QStringLiteral("\\s+as\\s+\"?[^\\s\"]+\"?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString corpo = expressao;
    corpo.remove(alias);
    corpo.remove(QRegularExpression(QStringLiteral("'[^']*'"))); // a literal's words are no names
    // A name shown with blanks for its '_' ("Promo id") is still the name.
    const QRegularExpression nome(QStringLiteral("(^|[^a-z0-9_])") + QRegularExpression::escape(t.toLower().replace(u' ', u'_'))
                                  + QStringLiteral("($|[^a-z0-9_])"));
    return !corpo.toLower().contains(nome);
}

namespace {

// A control typed in as the clerk reaches it: the control and the disabled containers above it enabled and a
// read-only edit writable while `digitar` runs, each put back afterwards.
void ComoDigitavel(QWidget* tela, QWidget* w, const std::function<void()>& digitar)
{
    std::vector<QWidget*> desabilitados;
    for (QWidget* p = w; p && p != tela->parentWidget(); p = p->parentWidget())
        if (!p->isEnabled() && p->testAttribute(Qt::WA_ForceDisabled))
            desabilitados.push_back(p);
    for (QWidget* p : desabilitados)
        p->setEnabled(true);
    auto* e = qobject_cast<QLineEdit*>(w);
    const bool somenteLeitura = e && e->isReadOnly();
    if (somenteLeitura)
        e->setReadOnly(false);
    digitar();
    if (somenteLeitura)
        e->setReadOnly(true);
    for (auto it = desabilitados.rbegin(); it != desabilitados.rend(); ++it)
        (*it)->setEnabled(false);
}

// A plain edit that takes a date: a date mask ("!99/99/9999;1;_"), or named or captioned as one ("MkVenc",
// "Vencimento", "Dt. Emissão").
bool EditDeData(QWidget* tela, const QLineEdit* e)
{
    static const QRegularExpression nome(QStringLiteral("^(Mk|MK|Dt|DT|EditDt|EditData|EditVenc)"));
    static const QRegularExpression legenda(QStringLiteral("^(vencimento|dt\\.|data\\b|emiss[aã]o$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QLabel* l = tela->findChild<QLabel*>(QStringLiteral("Label_") + e->objectName());
    return e->property("Mascara").toString().contains(QLatin1String("99/99/"))
           || e->objectName().contains(nome) || (l && l->text().trimmed().contains(legenda));
}

} // namespace

bool SoLogin(const QString& classe)
{
    // Their titles get the login alone when shown.
    static const QStringList classes{
        QStringLiteral("TFormPreco"),     QStringLiteral("TFormLLP"),        QStringLiteral("TFormPrecificacaoLivro"),
        QStringLiteral("TFormAtuCReal"),  QStringLiteral("TFormManEstPend"), QStringLiteral("TFormLCar"),
        QStringLiteral("TFrmMetaCLI"),    QStringLiteral("TFrmMetaRCA"),     QStringLiteral("TFormMetaVendedorApoio"),
        QStringLiteral("TFrmRelCliCompPro"), QStringLiteral("TFrmRelMetaFat"),
        // The company's name after the login, upper-cased and without brackets.
        QStringLiteral("TFormReapDoc")};
    return classes.contains(classe);
}

QStringList TitulosSemSessao(QWidget* tela)
{
    const QString titulo = tela->windowTitle();
    const QString login = QStringLiteral(" - [") + Sessao().Login.toUpper() + u']';
    const QString empresa = login + QStringLiteral(" - [") + ObterNomeFantasiaEmpresa() + u']';
    const QString classe = tela->property("ClasseTela").toString();
    // A dialog a screen opens over itself is no screen of its own.
    if (classe.isEmpty())
        return {};
    if (!titulo.contains(login))
        return {QStringLiteral("título \"") + titulo + QStringLiteral("\" sem o login")};
    if (!SoLogin(classe) && !titulo.contains(empresa))
        return {QStringLiteral("título \"") + titulo + QStringLiteral("\" sem a empresa")};
    return {};
}

QStringList DatasQueRecusamDigitos(QWidget* tela)
{
    QStringList falhas;
    // Plain date edits and date pickers, as the clerk types into them: the edit emptied, the picker clicked on its
    // day; the edit shows the date formed as "01/03/2010".
    for (QLineEdit* e : tela->findChildren<QLineEdit*>()) {
        if (qobject_cast<TDBEdit*>(e) || e->isHidden() || e->objectName().isEmpty() || e->objectName().startsWith(u"qt_")
            || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || !EditDeData(tela, e))
            continue;
        // One the screen only shows a date in takes no typing; one it enables for an edit does.
        if (e->isReadOnly())
            continue;
        const QString antes = e->text();
        QString depois;
        ComoDigitavel(tela, e, [&] {
            const QSignalBlocker bloqueio(e);
            e->clear();
            QTest::keyClicks(e, QStringLiteral("01032010"));
            depois = e->text();
            e->setText(antes);
        });
        if (depois != QLatin1String("01/03/2010"))
            falhas << Nome(tela, e) + QStringLiteral(": \"01032010\" ficou \"") + depois + u'"';
    }
    for (QDateTimeEdit* d : tela->findChildren<QDateTimeEdit*>()) {
        if (d->isHidden() || d->isReadOnly() || !(d->displayedSections() & QDateTimeEdit::DaySection))
            continue;
        const QDateTime antes = d->dateTime();
        // A date the picker takes: the sample, or within its range (a visit is scheduled from today on).
        QDate alvo(2010, 3, 1);
        if (alvo < d->minimumDate() || alvo > d->maximumDate())
            alvo = std::min(d->minimumDate().addDays(31), d->maximumDate());
        QDate depois;
        ComoDigitavel(tela, d, [&] {
            const QSignalBlocker bloqueio(d);
            QLineEdit* texto = d->findChild<QLineEdit*>();
            d->setFocus();
            const auto clicar = [&](qsizetype posicao) {
                const int x = texto->fontMetrics().horizontalAdvance(texto->text().left(posicao)) + 4;
                QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(x, texto->height() / 2));
            };
            static const QRegularExpression digito(QStringLiteral("\\d"));
            if (!texto) {
            } else if (!texto->text().at(0).isDigit()) {
                // Led by a weekday's name, which moves the parts as the day changes: each part clicked and typed.
                const QString partes[] = {alvo.toString(QStringLiteral("dd")), alvo.toString(QStringLiteral("MM")),
                                          alvo.toString(QStringLiteral("yyyy"))};
                for (int i = 0; i < 3; ++i) {
                    qsizetype posicao = texto->text().indexOf(digito);
                    for (int j = 0; j < i && posicao >= 0; ++j)
                        posicao = texto->text().indexOf(digito, texto->text().indexOf(u'/', posicao) + 1);
                    clicar(std::max<qsizetype>(0, posicao));
                    QTest::keyClicks(d, partes[i]);
                }
            } else {
                // Clicked on its day, as the clerk reaches it with the mouse, and typed through.
                clicar(0);
                QTest::keyClicks(d, alvo.toString(QStringLiteral("ddMMyyyy")));
            }
            depois = d->date();
            d->setDateTime(antes);
        });
        if (depois != alvo)
            falhas << d->objectName() + QStringLiteral(": \"") + alvo.toString(QStringLiteral("ddMMyyyy"))
                          + QStringLiteral("\" ficou ") + depois.toString(QStringLiteral("dd/MM/yyyy"));
    }
    std::map<TDataSet*, std::vector<TDBEdit*>> porDataset;
    for (TDBEdit* e : tela->findChildren<TDBEdit*>())
        if (Editavel(e))
            porDataset[e->DataSource()->DataSet()].push_back(e);
    const QDate esperada(2010, 3, 1);
    for (auto& [ds, edits] : porDataset) {
        if (!ds->Active()) {
            try {
                ds->ReabrirComParametrosZerados();
            } catch (...) { // made by a search: no row to type on here
                continue;
            }
        }
        std::vector<TDBEdit*> datas;
        for (TDBEdit* e : edits)
            if (TField* f = e->Field(); f && !f->ReadOnly() && f->FieldKind() == TFieldKind::fkData
                                        && (f->DataType() == TFieldType::ftDate || f->DataType() == TFieldType::ftDateTime))
                datas.push_back(e);
        if (datas.empty())
            continue;
        std::vector<TDataSource*> fontes;
        for (TDBEdit* e : datas)
            if (std::find(fontes.begin(), fontes.end(), e->DataSource()) == fontes.end())
                fontes.push_back(e->DataSource());
        try {
            TEventosSuspensos suspensos(*ds, fontes);
            const bool editando = ds->IsEditing();
            if (!editando)
                ds->IsEmpty() ? ds->Append() : ds->Edit();
            for (TDBEdit* e : datas) {
                const QVariant antes = e->Field()->Value();
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("01032010"));
                try {
                    e->GravarCampo();
                    if (e->Field()->AsDate() != esperada)
                        falhas << Nome(tela, e) + QStringLiteral(": \"01032010\" ficou ") + e->Field()->AsString();
                } catch (const std::exception& x) {
                    falhas << Nome(tela, e) + QStringLiteral(": \"01032010\" recusado: ") + QString::fromUtf8(x.what());
                }
                if (editando)
                    e->Field()->SetValue(antes);
            }
            if (!editando)
                ds->Cancel();
        } catch (const std::exception& x) {
            falhas << Nome(tela, datas.front()) + QStringLiteral(": sem linha de amostra: ") + QString::fromUtf8(x.what());
        }
    }
    return falhas;
}

QStringList EditsAlemDaColuna(QWidget* tela)
{
    QStringList falhas;
    for (TDBEdit* e : tela->findChildren<TDBEdit*>()) {
        if (!Editavel(e))
            continue;
        TDataSet* ds = e->DataSource()->DataSet();
        if (!ds->Active()) {
            try {
                ds->ReabrirComParametrosZerados();
            } catch (...) {
                continue;
            }
            e->DataSource()->DataSet(); // the edit shows the opened field
        }
        TField* f = e->Field();
        if (!f || !f->IsText() || f->DataType() == TFieldType::ftMemo)
            continue;
        const int coluna = TamanhosColunas().value(f->FieldName().toLower(), 0);
        if (coluna > 0 && (e->maxLength() > coluna || f->Size() <= 0 || f->Size() > coluna))
            falhas << Nome(tela, e) + QStringLiteral(": toma %1 caracteres, a coluna %2 guarda %3")
                                          .arg(qMin(e->maxLength(), f->Size() > 0 ? f->Size() : e->maxLength()))
                                          .arg(f->FieldName())
                                          .arg(coluna);
    }
    return falhas;
}

QStringList CamposSemLegenda(QWidget* tela)
{
    QStringList falhas;
    const auto limpa = [](QString t) {
        t.remove(u'&');
        t = t.trimmed();
        while (t.endsWith(u':'))
            t.chop(1);
        return t.trimmed();
    };
    for (TDBEdit* e : tela->findChildren<TDBEdit*>()) {
        if (!Editavel(e))
            continue;
        const QLabel* l = tela->findChild<QLabel*>(QStringLiteral("Label_") + e->objectName());
        TDataSet* ds = e->DataSource()->DataSet();
        if (!l || limpa(l->text()).isEmpty())
            continue;
        if (!ds->Active()) {
            try {
                ds->ReabrirComParametrosZerados(); // its edits load their fields
            } catch (...) { // made by a search: no field yet, nothing to refuse
                continue;
            }
        }
        TField* f = e->Field();
        if (!f)
            continue;
        // A caption of the field's own ("DDD Fax" beside the label "DDD") names it as well as the label's.
        const QString nome = f->DisplayLabel().trimmed();
        if (nome.compare(e->DataField(), Qt::CaseInsensitive) == 0 || (nome.contains(u'_') && !nome.contains(u' ')))
            falhas << Nome(tela, e) + QStringLiteral(": o campo ") + e->DataField() + QStringLiteral(" se chama \"")
                          + nome + u'"';
    }
    return falhas;
}

QStringList BuscasQueFalham(QWidget* tela)
{
    QStringList falhas;
    const QList<TCriadorLookup*> lookups = tela->findChildren<TCriadorLookup*>();
    // Every code filled in, as a clerk who chose the levels above would have them.
    std::vector<std::pair<QLineEdit*, QString>> textos;
    for (TCriadorLookup* l : lookups)
        if (QLineEdit* c = l->Codigo()) {
            textos.push_back({c, c->text()});
            const QSignalBlocker bloqueio(c);
            c->setText(QStringLiteral("1"));
        }
    for (TCriadorLookup* l : lookups) {
        QLineEdit* codigo = l->Codigo();
        if (!codigo)
            continue;
        const QString nome = Nome(tela, codigo);
        QVariantList valores;
        try {
            valores = l->Valores();
        } catch (...) { // values the record lacks: the lookup refuses before any statement
            continue;
        }
        if (const QString sql = l->SQL(1); !sql.trimmed().isEmpty()) {
            try {
                AbrirConsultaValorPorNumero(dbkuo(), sql, QVariantList{QStringLiteral("1")} + valores);
            } catch (const std::exception& x) {
                if (FaltaNoEsquema(x))
                    falhas << nome + QStringLiteral(" pelo código: ") + QString::fromUtf8(x.what());
            }
        }
        TConsultaBusca listagem;
        try {
            listagem = l->Listagem();
        } catch (...) {
            continue;
        }
        if (listagem.SQL().trimmed().isEmpty())
            continue;
        TFormL f;
        try {
            f.DefinirBusca(listagem);
            DefinirPadraoBusca(f.QueryLoc, QStringLiteral("%"));
            f.QueryLoc.Open();
        } catch (const std::exception& x) {
            if (FaltaNoEsquema(x))
                falhas << nome + QStringLiteral(" na lista: ") + QString::fromUtf8(x.what());
            continue;
        }
        MontarColunas(f, nullptr, true, false);
        for (const QString& t : TitulosSemLegenda(*f.DBGridB, listagem))
            falhas << nome + QStringLiteral(" lista com a coluna ") + t;
        if (const QString o = ListaForaDeOrdem(f.QueryLoc, listagem.SQL()); !o.isEmpty())
            falhas << nome + QStringLiteral(" abre uma ") + o;
    }
    for (const auto& [c, t] : textos) {
        const QSignalBlocker bloqueio(c);
        c->setText(t);
    }
    return falhas;
}

} // namespace tavoren::test

namespace tavoren::test {

namespace {

// The lists a screen opens, seen as they are shown: every search window's and dialog's grid titled by captions, a
// search window's "Busca por" naming one of them; questions answered No, every window closed unanswered.
class TVistoriaListas : public TProvedorRespostas {
public:
    TVistoriaListas() { m_anterior = InstalarProvedorRespostas(this); }
    ~TVistoriaListas() override { InstalarProvedorRespostas(m_anterior); }
    TVistoriaListas(const TVistoriaListas&) = delete;
    TVistoriaListas& operator=(const TVistoriaListas&) = delete;

    QString origem; // the button that opened what is seen now
    QStringList falhas, mensagens;

    int ExibirMensagem(TFormMens&, const TMensagemExibida& m) override
    {
        mensagens << m.mensagem;
        return m.tipo & (tmConfirmaGravacao | tmAlterarCancelar | tmAlterarExcluir | tmOkCancelar) ? int(mrCancel)
               : m.tipo & (tmConfirmaExclusao | tmConfirmacao)                                  ? int(mrNo)
                                                                                                : int(mrOk);
    }
    bool ObterTexto(const QString&, const QString&, QString&) override { return false; }
    int ExecutarModal(QWidget& janela) override
    {
        const QString nome = origem + QStringLiteral(" abre ") + QString::fromLatin1(janela.metaObject()->className());
        if (auto* p = qobject_cast<TFormPesquisa*>(&janela)) {
            const QStringList ruins = TitulosSemLegenda(*p->DBGridB, p->Busca());
            for (const QString& t : ruins)
                falhas << nome + QStringLiteral(" com a coluna ") + t;
            // As shown: the column searched is named in the status bar by its title; a list of periods or dates
            // reads in the order it opened in.
            p->show();
            QApplication::processEvents();
            if (const TDataSet* d = p->DBGridB->DataSet())
                if (const QString o = ListaForaDeOrdem(*d, p->Consulta().SQL(), p->Busca().SQL()); !o.isEmpty())
                    falhas << nome + QStringLiteral(" com uma ") + o;
            const QString busca = p->StatusBar1->TextoPainel(0);
            if (busca.startsWith(QLatin1String("Busca por"))) {
                QString titulo;
                for (int c = 0; c < p->DBGridB->ColumnCount(); ++c)
                    if (const QString t = p->DBGridB->Columns(c)->TitleCaption();
                        p->DBGridB->Columns(c)->Visible() && busca == QStringLiteral("Busca por ") + t.toUpper() + u':')
                        titulo = t;
                if (titulo.isEmpty())
                    falhas << nome + QStringLiteral(" diz \"") + busca + QStringLiteral("\", título de nenhuma coluna");
                else if (ruins.filter(QStringLiteral("titulada \"") + titulo + u'"').size() > 0)
                    falhas << nome + QStringLiteral(" diz \"") + busca + u'"';
            }
            p->hide();
        } else {
            for (TDBGrid* g : janela.findChildren<TDBGrid*>())
                for (const QString& t : TitulosSemLegenda(*g, {}))
                    falhas << nome + u' ' + g->objectName() + QStringLiteral(" com a coluna ") + t;
        }
        return mrCancel;
    }

private:
    TProvedorRespostas* m_anterior = nullptr;
};

} // namespace

bool AcentoTrocado(const QString& texto)
{
    // UTF-8 read as Latin-1 turns "ç" into "Ã§" and "º" into "Âº" (a lead byte and a continuation byte, each a
    // character); Latin-1 read as UTF-8 leaves the replacement character.
    static const QRegularExpression trocado(QStringLiteral("[\\x{C2}\\x{C3}][\\x{80}-\\x{BF}]|\\x{FFFD}"));
    return texto.contains(trocado);
}

bool MensagemCrua(const QString& m)
{
    static const QRegularExpression crua(
        QStringLiteral("\\bERROR\\b|does not exist|syntax error|violates|column \"|relation \"|is not a valid|"
                       "cannot be modified|must have a value|value too long|not in edit or insert mode|"
                       "\\bnot found\\b|\\bfailed\\b|\\bduplicate key\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return m.contains(crua) || AcentoTrocado(m);
}

QStringList ListasSemLegenda(QWidget* tela)
{
    TVistoriaListas vistoria;
    // A search dialog made by a screen is itself a list.
    if (QString::fromLatin1(tela->metaObject()->className()).contains(QLatin1String("Busca")))
        for (TDBGrid* g : tela->findChildren<TDBGrid*>())
            for (const QString& t : TitulosSemLegenda(*g, {}))
                vistoria.falhas << g->objectName() + QStringLiteral(" com a coluna ") + t;
    static const QRegularExpression busca(QStringLiteral("buscar|listagem|pesquis"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<QPointer<QAbstractButton>> botoes;
    for (QAbstractButton* b : tela->findChildren<QAbstractButton*>())
        if (b->objectName().contains(busca))
            botoes << b;
    QSet<QWidget*> antes;
    for (QWidget* w : QApplication::topLevelWidgets())
        antes << w;
    for (const QPointer<QAbstractButton>& b : botoes) {
        if (!b || !b->isVisibleTo(tela) || !b->isEnabled())
            continue;
        vistoria.origem = b->objectName();
        vistoria.mensagens.clear();
        try {
            b->click();
            QApplication::processEvents();
        } catch (const std::exception& x) {
            vistoria.mensagens << QString::fromUtf8(x.what());
        }
        for (const QString& m : vistoria.mensagens)
            if (MensagemCrua(m))
                vistoria.falhas << b->objectName() + QStringLiteral(": \"") + m + u'"';
    }
    // What the buttons opened beside the screen goes with them.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!antes.contains(w) && w != tela && w->property("ClasseTela").isValid())
            w->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return vistoria.falhas;
}

} // namespace tavoren::test

namespace tavoren::test {

QStringList ListasObrigatoriasVazias(QWidget* tela)
{
    QStringList falhas;
    for (TCriadorLookup* l : tela->findChildren<TCriadorLookup*>()) {
        auto* codigo = qobject_cast<TDBEdit*>(l->Codigo());
        if (!codigo || !Editavel(codigo))
            continue;
        TDataSet* ds = codigo->DataSource()->DataSet();
        if (!ds->Active()) {
            try {
                ds->ReabrirComParametrosZerados();
            } catch (...) {
                continue;
            }
        }
        TField* f = codigo->Field();
        if (!f || !f->Required())
            continue;
        TConsultaBusca listagem;
        try {
            listagem = l->Listagem();
        } catch (...) { // the list needs what the record has not got yet: it refuses by itself
            continue;
        }
        if (listagem.SQL().trimmed().isEmpty())
            continue;
        TFormL lista;
        try {
            lista.DefinirBusca(listagem);
            DefinirPadraoBusca(lista.QueryLoc, QStringLiteral("%"));
            lista.QueryLoc.Open();
        } catch (const std::exception&) {
            continue; // the statements' rule speaks of it
        }
        // Empty, it must say what to register: the field by its caption.
        if (lista.QueryLoc.IsEmpty() && (!listagem.MensagemVazia().contains(u'"' + f->DisplayLabel() + u'"')
                                         || !TituloDeColuna(f->DisplayLabel(), f->FieldName())))
            falhas << Nome(tela, codigo) + QStringLiteral(": o campo obrigatório ") + f->DisplayLabel()
                          + QStringLiteral(" oferece uma lista vazia dizendo \"") + listagem.MensagemVazia() + u'"';
    }
    return falhas;
}

QStringList ConteudoCortado(QWidget* tela)
{
    QWidget* janela = tela->window();
    if (janela->isMaximized() || janela->isFullScreen())
        return {};
    const QSize moldura = (janela->frameGeometry().size() - janela->size()).expandedTo(kMolduraMinima);
    const int cabe = std::min((kTelaMinima - moldura).width(), janela->maximumWidth());
    QStringList falhas;
    if (janela->width() < cabe)
        for (QScrollArea* a : janela->findChildren<QScrollArea*>())
            if (a->isVisible() && a->widget() && a->horizontalScrollBar()->isVisible())
                falhas << a->objectName()
                              + QStringLiteral(" rola para o lado numa janela de %1 px, o conteúdo pede %2 px")
                                    .arg(janela->width()).arg(a->widget()->width());
    return falhas;
}

QStringList SelecoesVaziasMudas(QWidget* tela)
{
    QStringList falhas;
    const QPointer<QWidget> guarda(tela);
    static const QStringList selecoes{QStringLiteral("Selecionar"), QStringLiteral("Filtrar"),
                                      QStringLiteral("Pesquisar"), QStringLiteral("Consultar"), QStringLiteral("Listar")};
    for (QPointer<QAbstractButton> b : tela->findChildren<QAbstractButton*>()) {
        if (!guarda || !guarda->isVisible())
            break; // a click closed the screen
        const QString texto = b ? QString(b->text()).remove(u'&').trimmed() : QString();
        if (!b || !selecoes.contains(texto) || !b->isEnabled() || (!b->inherits("QPushButton") && !b->inherits("QToolButton")))
            continue;
        // Its page brought to the front, as the clerk clicks it there.
        for (QWidget* p = b; p && p != tela; p = p->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
                abas && abas->indexOf(p) >= 0)
                abas->setCurrentWidget(p);
        if (!b->isVisible())
            continue;
        QHash<TDBGrid*, quint64> antes;
        for (TDBGrid* g : tela->findChildren<TDBGrid*>())
            antes.insert(g, g->Aberturas());
        try {
            b->click();
        } catch (const std::exception&) { // a selection the screen refused (an abort, a missing filter): no list
            continue;
        }
        QApplication::processEvents();
        if (!guarda)
            break;
        for (TDBGrid* g : guarda->findChildren<TDBGrid*>()) {
            const TDataSet* ds = g->DataSet();
            if (antes.contains(g) && antes.value(g) != g->Aberturas() && ds && ds->Active() && ds->IsEmpty()
                && g->isVisible() && g->TextoVazio().isEmpty())
                falhas << g->objectName() + QStringLiteral(" vazia após \"") + texto
                              + QStringLiteral("\" sem dizer o que a seleção buscou");
        }
    }
    return falhas;
}

} // namespace tavoren::test

namespace tavoren::test {

namespace {

// A text a clerk reads as a date or a time ("03/01/2027", "09:34:15", "03/01/2027 09:34").
bool PareceData(const QString& t)
{
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{2,4}( \\d{2}:\\d{2}(:\\d{2})?)?$|^\\d{2}:\\d{2}(:\\d{2})?$"));
    return data.match(t.trimmed()).hasMatch();
}

// A text of punctuation alone: what an empty mask or a placeholder title shows ("../-", ".", "  /  /").
bool SoPontuacao(const QString& t)
{
    if (t.trimmed().isEmpty())
        return false;
    for (const QChar c : t)
        if (c.isLetterOrNumber() || c == u'%' || c == u'$' || c == u'#')
            return false;
    return true;
}

bool DataOuHora(const TField* f)
{
    return f && (f->DataType() == TFieldType::ftDate || f->DataType() == TFieldType::ftTime
                 || f->DataType() == TFieldType::ftDateTime);
}

// The widest date or time text among the rows a grid shows now (its first 500), and its width.
std::pair<QString, int> DataMaisLargaDasLinhas(const QTableView* g, int coluna)
{
    std::pair<QString, int> maior{QString(), 0};
    const QAbstractItemModel* m = g->model();
    for (int r = 0; r < std::min(m->rowCount(), 500); ++r) {
        const QString t = m->index(r, coluna).data().toString();
        if (!PareceData(t))
            continue;
        const int w = g->fontMetrics().horizontalAdvance(t);
        if (w > maior.second)
            maior = {t, w};
    }
    return maior;
}

// Each line edit of the screen (a spin box's or a list's own edit aside) visible on one of its pages, once, with the
// page's name.
void PercorrerEdits(QWidget* tela, const std::function<void(const QString& pagina, QLineEdit* e)>& visitar)
{
    QSet<QWidget*> vistos;
    PercorrerPaginas(tela, [&](const QString& pagina) {
        for (QLineEdit* e : tela->findChildren<QLineEdit*>()) {
            if (vistos.contains(e) || !e->isVisible() || qobject_cast<QAbstractSpinBox*>(e->parentWidget())
                || qobject_cast<QComboBox*>(e->parentWidget()))
                continue;
            vistos << e;
            visitar(pagina, e);
        }
    });
}

} // namespace

QStringList ColunasCortadas(QWidget* tela)
{
    QStringList falhas;
    QSet<QWidget*> vistos;
    const auto medir = [&](const QString& pagina, QTableView* g) {
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c) || g->columnWidth(c) <= 0)
                continue;
            const QString titulo = g->model()->headerData(c, Qt::Horizontal).toString();
            if (SoPontuacao(titulo))
                falhas << pagina + g->objectName() + QStringLiteral(" titula uma coluna com \"") + titulo + u'"';
            // Its text and a little room on each side.
            if (const auto [texto, largura] = DataMaisLargaDasLinhas(g, c); largura + 6 > g->columnWidth(c))
                falhas << pagina + g->objectName() + QStringLiteral(" corta \"") + texto + QStringLiteral("\" (coluna \"")
                              + titulo + QStringLiteral("\", %1 px de %2)").arg(g->columnWidth(c)).arg(largura + 6);
        }
    };
    PercorrerPaginas(tela, [&](const QString& pagina) {
        for (QTableView* g : tela->findChildren<QTableView*>()) {
            if (vistos.contains(g) || !g->isVisible() || g->horizontalHeader()->isHidden() || !g->model())
                continue;
            vistos << g;
            medir(pagina, g);
            // A grid of a dataset gets a row whose dates and times are the widest (28/12/2088 18:58:58), given up
            // afterwards: a new installation's lists are mostly empty.
            auto* grade = qobject_cast<TDBGrid*>(g);
            TDataSet* ds = grade ? grade->DataSet() : nullptr;
            if (!ds || !ds->Active() || ds->IsEditing())
                continue;
            std::vector<TField*> datas;
            for (int c = 0; c < grade->ColumnCount(); ++c)
                if (grade->Columns(c)->Visible() && DataOuHora(grade->Columns(c)->Field()))
                    datas.push_back(grade->Columns(c)->Field());
            if (datas.empty())
                continue;
            const std::vector<TDataSource*> fontes{grade->DataSource()}; // the held events' owner keeps a reference
            try {
                TEventosSuspensos suspensos(*ds, fontes);
                ds->IsEmpty() ? ds->Append() : ds->Edit();
                for (TField* f : datas) {
                    f->SetReadOnly(false);
                    f->SetValue(QDateTime(QDate(2088, 12, 28), QTime(18, 58, 58)));
                }
                QApplication::processEvents();
                medir(pagina, g);
                ds->Cancel();
            } catch (const std::exception&) {
                if (ds->IsEditing())
                    ds->Cancel();
            }
        }
    });
    falhas.removeDuplicates();
    return falhas;
}

QStringList MascarasVaziasMostradas(QWidget* tela)
{
    QStringList falhas;
    PercorrerEdits(tela, [&](const QString& pagina, QLineEdit* e) {
        if (!e->hasFocus() && SoPontuacao(e->displayText()))
        falhas << pagina + e->objectName() + QStringLiteral(" mostra \"") + e->displayText()
                      + QStringLiteral("\" sem valor");
    });
    return falhas;
}

QStringList CodigosForaDaLargura(QWidget* tela)
{
    QStringList falhas;
    PercorrerEdits(tela, [&](const QString& pagina, QLineEdit* e) {
        const std::optional<bool> numerico = CodigoNumericoDaCaixa(e);
        if (!numerico)
            return;
        // Its widest code whole inside the box's text area (its frame, text margins and the 2 px a line edit
        // keeps each side left out); the box no more than twice as wide as a box of that code.
        const QString codigo = CodigoMaisLongo(e, *numerico);
        QStyleOptionFrame opcao;
        opcao.initFrom(e);
        opcao.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, e) : 0;
        const QMargins margens = e->textMargins();
        const int area = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, e).width() - margens.left()
                         - margens.right() - 4;
        const int texto = e->fontMetrics().horizontalAdvance(codigo);
        const int caixa = LarguraCodigo(e, *numerico);
        if (area < texto)
            falhas << pagina + e->objectName() + QStringLiteral(" corta o código \"") + codigo
                          + QStringLiteral("\" (%1 px de %2)").arg(area).arg(texto);
        else if (e->width() > 2 * caixa + 16)
            falhas << pagina + e->objectName() + QStringLiteral(" tem %1 px para um código de %2 (\"")
                                                     .arg(e->width()).arg(caixa)
                          + codigo + QStringLiteral("\")");
    });
    return falhas;
}

QStringList PaginasMaisLargasQueAJanela(QWidget* tela)
{
    QStringList falhas;
    QWidget* janela = tela->window();
    NaMenorTela(janela, [&] {
        PercorrerPaginas(tela, [&](const QString& pagina) {
            for (QScrollArea* a : janela->findChildren<QScrollArea*>())
                if (a->isVisible() && a->widget() && a->horizontalScrollBar()->isVisible()
                    && a->widget()->width() > a->viewport()->width())
                    falhas << pagina + a->objectName()
                                  + QStringLiteral(" rola para o lado: pede %1 px, a janela dá %2 px")
                                        .arg(a->widget()->width()).arg(a->viewport()->width());
        });
    });
    falhas.removeDuplicates();
    return falhas;
}

QStringList CoresDeFocoForaDoFoco(QWidget* tela)
{
    static const QColor foco(0, 128, 192);
    QStringList falhas;
    const QWidget* focado = QApplication::focusWidget();
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (w != focado && !w->isAncestorOf(focado) && !(focado && focado->isAncestorOf(w)) && w->palette().color(QPalette::Active, QPalette::Base) == foco
            && (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w)
                || qobject_cast<QAbstractSpinBox*>(w)))
            falhas << w->objectName() + QStringLiteral(" mantém a cor do foco sem o foco");
    return falhas;
}

} // namespace tavoren::test

namespace tavoren::test {

QStringList AvisoCortado()
{
    auto* faixa = qobject_cast<QLabel*>(AvisoSaidaVisivel());
    if (!faixa)
        return {};
    QStringList falhas;
    const QString texto = faixa->text();
    const QRect tela = faixa->screen() ? faixa->screen()->availableGeometry() : QRect();
    if (texto.contains(QChar(0x2026)))
        falhas << QStringLiteral("o aviso mostra \"") + texto + QStringLiteral("\" em vez do texto inteiro");
    else if (!faixa->wordWrap() && faixa->contentsRect().width() - 2 * faixa->margin() < faixa->fontMetrics().horizontalAdvance(texto))
        falhas << QStringLiteral("o aviso corta \"") + texto + QStringLiteral("\" (%1 px de %2)")
                      .arg(faixa->contentsRect().width()).arg(faixa->fontMetrics().horizontalAdvance(texto));
    if (!tela.isEmpty() && !tela.contains(faixa->frameGeometry()))
        falhas << QStringLiteral("o aviso sai da tela");
    return falhas;
}

QStringList TeclasPerdidasEmSilencio(QWidget* tela, const std::function<qsizetype()>& Ditos)
{
    QStringList falhas;
    QStringList ditos;
    const TExibidorMotivo anterior = DefinirExibidorMotivo([&](QWidget*, const QString& aviso) { ditos << aviso; });
    PercorrerEdits(tela, [&](const QString& pagina, QLineEdit* e) {
        if (!e->isEnabled() || !AceitaDigitacao(e) || e->focusPolicy() == Qt::NoFocus)
            return;
        auto* db = qobject_cast<TDBEdit*>(e);
        TDataSet* ds = db && db->Field() ? &db->Field()->DataSet() : nullptr;
        const bool editando = ds && ds->IsEditing();
        const QString proprio = e->text();
        e->setFocus(Qt::OtherFocusReason);
        for (const char* tecla : {"A", "7"}) {
            if (!e->isVisible() || !AceitaDigitacao(e))
                break;
            e->selectAll();
            const QString mostrado = e->text();
            ditos.clear();
            const qsizetype mensagens = Ditos();
            QTest::keyClicks(e, QString::fromLatin1(tecla));
            QApplication::processEvents();
            if (e->text() == mostrado && mostrado != QLatin1String(tecla) && ditos.isEmpty()
                && Ditos() == mensagens)
                falhas << pagina + e->objectName() + QStringLiteral(" deixa \"") + QString::fromLatin1(tecla)
                              + QStringLiteral("\" de fora sem dizer por quê");
            e->setText(proprio);
        }
        if (db)
            db->Reset();
        if (ds && ds->IsEditing() && !editando)
            ds->Cancel();
    });
    DefinirExibidorMotivo(anterior);
    return falhas;
}

QStringList CamposForaDeVista(QWidget* tela)
{
    QStringList falhas;
    QSet<QWidget*> vistos;
    PercorrerPaginas(tela, [&](const QString& pagina) {
        for (QScrollArea* a : tela->findChildren<QScrollArea*>()) {
            if (!a->isVisible() || !a->widget())
                continue;
            for (QWidget* w : a->widget()->findChildren<QWidget*>()) {
                if (vistos.contains(w) || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus
                    || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
                    || qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
                    continue;
                vistos << w;
                // Only what lies beyond the area's sight now is worth a try.
                const QRect onde(w->mapTo(a->viewport(), QPoint(0, 0)), w->size());
                if (a->viewport()->rect().contains(onde))
                    continue;
                if (w->hasFocus()) // taken anew, as a message that names it gives it
                    w->clearFocus();
                w->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                const QRect depois(w->mapTo(a->viewport(), QPoint(0, 0)), w->size());
                if (w->hasFocus() && !a->viewport()->rect().intersects(depois))
                    falhas << pagina + w->objectName() + QStringLiteral(" recebe o foco fora da vista");
                a->horizontalScrollBar()->setValue(0);
                a->verticalScrollBar()->setValue(0);
            }
        }
    });
    return falhas;
}

} // namespace tavoren::test
