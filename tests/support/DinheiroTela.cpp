#include "DinheiroTela.h"
#include "EventosSuspensos.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractSpinBox>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tavoren::test {

bool NomeDeDinheiro(const QString& nome, const QString& titulo, bool campo)
{
    static const QRegularExpression dinheiro(QStringLiteral(
        "vl|valor|pre[cç]o|prc|total|saldo|custo|juros|multa|frete|seguro|troco|montante|limite|^lim|lim$|cr[eé]dito|"
        "d[eé]bito|d[eé]b\\b|cr[eé]d\\b|debcred|desp|pmz|sal[aá]rio|comiss|adiant|gratific|pens[aã]o|"
        "mensalid|quinqu[eê]nio|adicional|ajuda|vale|base|isento|outros|\\bst\\b|\\bipi\\b|icms|\\bpis\\b|cofins|"
        "r\\$|fixo|maior.?compra|m[eé]dia.?compra|vencido|resta"));
    // A column's short names: "docv", "cprpgv", "pvvt", "pvvtate", "nfibcicms".
    static const QRegularExpression abreviado(QStringLiteral("v$|vt$|vtate$|^bc|bc(icms|st|pis|cofins|ipi|sub)"));
    static const QRegularExpression outro(QStringLiteral(
        "perc|%|aliq|alíq|pauta|qt|quant|peso|mult(?!a)|fator|[ií]ndice|margem|marg|dias|prazo|markup|volume|litro|km|"
        "capacidade|taxa|tx_|divisor|embalag|atraso|mora|pop|(^|_)vol|pz|bonus|livro|largura|altura|comprimento|centro.?de.?custo|centro_?custo|"
        "c\\.custo|cc_id|^cc(cod|des|_|$)|difer$|^promi?valor$|tabela de pre[cç]o|mg|des$|des\\.|cst|vencimento|tipo|usa|^dt|dt\\.|_d_|cod\\b|cód"));
    static const QRegularExpression marca(QStringLiteral("^(st|ipi|icms)$")); // a flag: "S" or "N"
    const QString n = nome.toLower(), t = titulo.toLower();
    return !n.contains(outro) && !t.contains(outro) && !n.contains(marca)
           && (n.contains(dinheiro) || (campo && n.contains(abreviado)) || t.contains(dinheiro));
}

bool NomeDeTaxa(const QString& nome, const QString& titulo)
{
    static const QRegularExpression taxa(QStringLiteral(
        "perc|%|aliq|alíq|taxa|^tx|tx_|margem|^marg|markup|^mg|mg$|redu[cç]|fator|[ií]ndice|desc\\.?\\s*perm"));
    const QString n = nome.toLower(), t = titulo.toLower();
    return (n.contains(taxa) || t.contains(taxa)) && !NomeDeDinheiro(nome, titulo);
}

namespace {

constexpr double kAmostra = 1234.5;
constexpr double kAmostraTaxa = 12.5;

// A rate as the clerk reads it: its comma, any places, a percent sign after it.
bool TaxaNaForma(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^12,50*\\s*%?$"));
    return forma.match(texto.trimmed()).hasMatch();
}

// A number written in the program's own form, its point before one or two decimals ("0.00", "100.00%", "25.9"): a
// text the clerk reads it in.
bool NumeroEmIngles(const QString& texto)
{
    static const QRegularExpression ingles(QStringLiteral("(?<![\\w.,])\\d+\\.\\d{1,2}(?![\\w.,])"));
    return texto.contains(ingles);
}

// Named as money but none: a promotion item's value is a percentage or a fixed value by the promotion's kind; the
// configuration's invoice closing margins are percentages; the bordereau's value filter is a text the value's
// digits must contain; the product administration's ICMS base reduction is a percentage; the commission report's
// client name ("despadrao": its standard description); the managerial reports' descriptions of the pages
// "PosEst" and "Comiss" (EditEmpDesPosEst).
const QStringList kNaoDinheiro{QStringLiteral("FormPromocao.EditValor"), QStringLiteral("FormConf.confmfnfanf"),
                               QStringLiteral("FormBorDoc.EditValor"), QStringLiteral("FormAdmProduto.reducaoicms"),
                               QStringLiteral("FrmApoio.EditLimiteRegistro"), // the date the limit was registered
                               QStringLiteral("FormRelComissao.fat_par_despadrao"),
                               QStringLiteral("FormGerencial.EditEmpDesPosEst"), QStringLiteral("FormGerencial.EditFornDesPosEst"),
                               QStringLiteral("FormGerencial.EditAppDesPosEst"), QStringLiteral("FormGerencial.EditDeppDesPosEst"),
                               QStringLiteral("FormGerencial.EditEmpDesComiss"), QStringLiteral("FormGerencial.EditRCADesComiss")};

bool Excecao(const QWidget* tela, const QString& nome)
{
    return kNaoDinheiro.contains(tela->objectName() + u'.' + nome);
}

// Money as the clerk reads it: thousands grouped, its cents; a unit value its four places.
// The currency sign may stand before the amount, as the price checker shows it.
bool NaForma(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^(R\\$ )?1\\.234,50(00)?$"));
    return forma.match(texto).hasMatch();
}

// An amount written as money, wherever it stands: its thousands grouped and its cents ("103,60", "1.234,50", a
// unit value's "25,9000"); "103,6", "0.00" and "1234,50" are not.
bool QuantiaNaForma(const QString& numero)
{
    static const QRegularExpression forma(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}(\\d{2})?$"));
    return forma.match(numero).hasMatch();
}

// The amounts a text names as money ("Total: 103,6", "total pago 103,6", "Vl.Efetivado 0.00"), each with the words
// before it; a number after words of a quantity, a weight or a rate ("PESO TOTAL: 5,1", "Qtde. Itens 3") is none.
QList<QPair<QString, QString>> QuantiasDoTexto(const QString& texto)
{
    static const QRegularExpression quantia(
        QStringLiteral("([A-Za-zÀ-ÿ$.][A-Za-zÀ-ÿ$.:/ ]{1,30}?)[:=]?\\s*(R\\$\\s*)?(-?\\d[\\d.,]*\\d|\\d)(?![\\w%])"));
    QList<QPair<QString, QString>> quantias;
    for (auto it = quantia.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        const QString palavras = m.captured(1).trimmed();
        QString numero = m.captured(3);
        if (numero.endsWith(u'.'))
            numero.chop(1);
        // "Total de Pedidos: 3", "Total de visitas: 0": a count of things.
        static const QRegularExpression contagem(QStringLiteral("total\\s+de\\s+\\w+s\\b|\\bn[ºo°]|\\bnum"),
                                                 QRegularExpression::CaseInsensitiveOption);
        if (NomeDeDinheiro(palavras, QString(), false) && !palavras.contains(contagem))
            quantias.append({palavras, numero});
    }
    return quantias;
}

// Whether a text is shown whole in its edit (a narrow one shows "03,60" of "103,60").
bool CabeNoEdit(const QLineEdit* e, const QString& texto)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(e);
    opcao.rect = e->rect();
    opcao.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, e) : 0;
    const QRect conteudo = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, e)
                               .marginsRemoved(e->textMargins());
    return e->fontMetrics().horizontalAdvance(texto) <= conteudo.width() - 4; // the edit's own margin each side
}

bool Fracionario(const TField* f)
{
    return f->DataType() == TFieldType::ftFloat || f->DataType() == TFieldType::ftCurrency;
}

// A field of a dataset not open shows as money by its declaration: the dataset's money names, or its definition
// (shown here on a row of its own).
bool DeclaradoDinheiro(const TDataSet& ds, const QString& nome)
{
    if (ds.Dinheiro(nome))
        return true;
    for (const TFieldDef& d : ds.FieldDefs())
        if (d.FieldName().compare(nome, Qt::CaseInsensitive) == 0) {
            TDataSet linha{TFieldDef(d).DataType(TFieldType::ftFloat).ReadOnly(false)}; // a read-only key shown too
            linha.Open();
            linha.Append();
            linha.Fields(0).SetAsFloat(kAmostra);
            return NaForma(linha.Fields(0).DisplayText());
        }
    return false;
}

QString Rotulo(QWidget* tela, const QWidget* controle)
{
    const auto* l = tela->findChild<QLabel*>(QStringLiteral("Label_") + controle->objectName());
    return l ? l->text() : QString();
}

// What a dataset shows on the screen: its edits and its grids' columns.
struct TExibicoes {
    std::vector<TDBEdit*> edits;
    std::vector<std::pair<TDBGrid*, int>> colunas;
    std::vector<TDataSource*> fontes;
};

void Acrescentar(std::vector<TDataSource*>& fontes, TDataSource* f)
{
    if (f && std::find(fontes.begin(), fontes.end(), f) == fontes.end())
        fontes.push_back(f);
}

// What each dataset behind the screen shows, each opened when closed (with its parameters at 0) where it can be.
std::map<TDataSet*, TExibicoes> Exibicoes(QWidget* tela)
{
    std::map<TDataSet*, TExibicoes> exibicoes;
    for (TDBEdit* e : tela->findChildren<TDBEdit*>())
        if (TDataSource* f = e->DataSource(); f && f->DataSet() && !e->isHidden()) {
            exibicoes[f->DataSet()].edits.push_back(e);
            Acrescentar(exibicoes[f->DataSet()].fontes, f);
        }
    for (TDBGrid* g : tela->findChildren<TDBGrid*>())
        if (TDataSet* ds = g->DataSet(); ds && !g->isHidden()) {
            for (int c = 0; c < g->ColumnCount(); ++c)
                if (g->Columns(c)->Visible())
                    exibicoes[ds].colunas.push_back({g, c});
            Acrescentar(exibicoes[ds].fontes, g->DataSource());
        }
    for (auto& [ds, mostra] : exibicoes)
        if (!ds->Active()) {
            try {
                ds->ReabrirComParametrosZerados();
            } catch (...) { // its statement is made by a search: its columns are checked by their declarations
            }
        }
    return exibicoes;
}

// Runs `conferir` (given the sample's row) with `campos` at `amostra` on the dataset's current row in edit, or on a
// row appended or edited and given up afterwards, its events held off; a failure to make the row is returned.
QString ComAmostra(TDataSet& ds, const TExibicoes& mostra, const std::vector<TField*>& campos, double amostra,
                   const std::function<void(int linha)>& conferir)
{
    try {
        TEventosSuspensos suspensos(ds, mostra.fontes);
        // A record the screen is editing keeps its values; any other is given up.
        const bool editando = ds.IsEditing();
        std::vector<QVariant> valores;
        if (!editando)
            ds.IsEmpty() ? ds.Append() : ds.Edit();
        for (TField* f : campos)
            valores.push_back(f->Value());
        for (TField* f : campos) {
            f->SetReadOnly(false);
            f->SetAsFloat(amostra);
        }
        conferir(ds.RecNo() - 1);
        if (!editando)
            ds.Cancel();
        else
            for (size_t i = 0; i < campos.size(); ++i)
                campos[i]->SetValue(valores[i]);
    } catch (const std::exception& e) {
        return QStringLiteral("sem linha de amostra: ") + QString::fromUtf8(e.what());
    }
    return {};
}

QString NomeExibicao(const TDataSet& ds, const TExibicoes& mostra)
{
    return !ds.Name.isEmpty()        ? ds.Name
           : !mostra.edits.empty()   ? mostra.edits.front()->objectName()
                                     : mostra.colunas.front().first->objectName();
}

} // namespace

QStringList DinheiroForaDaForma(QWidget* tela)
{
    QStringList falhas;
    if (QWidget* f = tela->focusWidget())
        f->clearFocus(); // an edit being typed in shows its typing form

    // What the clerk reads as it stands: an amount in a label, a status line's panel or message, a frame's title, a
    // read-only edit shown as money.
    const auto lerQuantias = [&](const QWidget* w, const QString& texto) {
        if (w->isHidden() || Excecao(tela, w->objectName()))
            return;
        for (const auto& [palavras, numero] : QuantiasDoTexto(texto))
            if (!QuantiaNaForma(numero))
                falhas << w->objectName() + QStringLiteral(" mostra \"") + texto + u'"';
    };
    for (const QLabel* l : tela->findChildren<QLabel*>())
        lerQuantias(l, l->text());
    for (const QStatusBar* b : tela->findChildren<QStatusBar*>())
        lerQuantias(b, b->currentMessage());
    for (const QGroupBox* g : tela->findChildren<QGroupBox*>())
        lerQuantias(g, g->title());
    // A money edit shows its amount whole.
    for (QLineEdit* e : tela->findChildren<QLineEdit*>()) {
        const auto* d = qobject_cast<TDBEdit*>(e);
        const bool dinheiro = e->property("Dinheiro").toBool()
                              || (d && d->Field() && Fracionario(d->Field())
                                  && NomeDeDinheiro(d->DataField(), Rotulo(tela, e)));
        if (dinheiro && !e->isHidden() && e->isVisible() && !e->text().isEmpty() && !CabeNoEdit(e, e->text()))
            falhas << e->objectName() + QStringLiteral(" mostra \"") + e->text() + QStringLiteral("\" cortado");
    }
    // A grid's money columns as they stand, row by row.
    for (TDBGrid* g : tela->findChildren<TDBGrid*>()) {
        if (g->isHidden() || !g->DataSet() || !g->DataSet()->Active())
            continue;
        for (int c = 0; c < g->ColumnCount(); ++c) {
            TColumn& coluna = *g->Columns(c);
            if (!coluna.Visible() || Excecao(tela, coluna.FieldName)
                || !(coluna.Dinheiro() || NomeDeDinheiro(coluna.FieldName, coluna.TitleCaption())))
                continue;
            const TField* f = coluna.Field();
            if (f && !Fracionario(f) && !TipoCampoTexto(f->DataType()))
                continue; // a code or a date under a money-like name
            for (int linha = 0; linha < std::min(g->model()->rowCount(), 50); ++linha) {
                const QString texto = g->model()->index(linha, c).data().toString().trimmed();
                static const QRegularExpression numero(QStringLiteral("^-?[\\d.,]+$"));
                if (!texto.isEmpty() && numero.match(texto).hasMatch() && !QuantiaNaForma(texto)) {
                    falhas << g->objectName() + u'.' + coluna.FieldName + QStringLiteral(" mostra ") + texto;
                    break;
                }
            }
        }
    }

    // Plain edits: a money one shows what the program writes into it as money; one the clerk only reads, named as
    // money, must be declared so.
    for (QLineEdit* e : tela->findChildren<QLineEdit*>()) {
        if (qobject_cast<TDBEdit*>(e) || e->objectName().isEmpty() || e->objectName().startsWith(u"qt_")
            || Excecao(tela, e->objectName())
            || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        if (e->property("Dinheiro").toBool()) {
            const QString antes = e->text();
            e->setText(QStringLiteral("1234.5"));
            if (!NaForma(e->text()))
                falhas << e->objectName() + QStringLiteral(" mostra 1234.5 como ") + e->text();
            e->setText(antes);
        } else if (e->isReadOnly() && !e->isHidden() && !Excecao(tela, e->objectName())
                   && NomeDeDinheiro(e->objectName().mid(e->objectName().indexOf(QStringLiteral("Edit")) + 4),
                                     Rotulo(tela, e), false)) {
            falhas << e->objectName() + QStringLiteral(" (\"") + Rotulo(tela, e)
                          + QStringLiteral("\") não declarado dinheiro");
        }
    }

    for (auto& [ds, mostra] : Exibicoes(tela)) {
        // The money it shows, and the sample row.
        std::vector<TField*> campos;
        const auto dinheiro = [&](TField* f, const QString& titulo) {
            if (!f || !Fracionario(f) || !NomeDeDinheiro(f->FieldName(), titulo) || Excecao(tela, f->FieldName()))
                return false;
            if (std::find(campos.begin(), campos.end(), f) == campos.end())
                campos.push_back(f);
            return true;
        };
        std::vector<std::pair<TDBEdit*, TField*>> edits;
        std::vector<std::pair<std::pair<TDBGrid*, int>, TField*>> colunas;
        for (TDBEdit* e : mostra.edits) {
            TField* f = ds->Active() ? e->Field() : nullptr;
            if (dinheiro(f, Rotulo(tela, e)))
                edits.push_back({e, f});
            else if (!f && !DeclaradoDinheiro(*ds, e->DataField()) && NomeDeDinheiro(e->DataField(), Rotulo(tela, e)))
                falhas << e->objectName() + u'.' + e->DataField() + QStringLiteral(" (\"") + Rotulo(tela, e)
                              + QStringLiteral("\") não declarado dinheiro");
        }
        for (const auto& [g, c] : mostra.colunas) {
            TColumn& coluna = *g->Columns(c);
            TField* f = coluna.Field();
            if (dinheiro(f, coluna.TitleCaption())) {
                colunas.push_back({{g, c}, f});
            } else if (!f && !coluna.Dinheiro() && !DeclaradoDinheiro(*ds, coluna.FieldName)
                       && NomeDeDinheiro(coluna.FieldName, coluna.TitleCaption()) && !Excecao(tela, coluna.FieldName)) {
                falhas << g->objectName() + u'.' + coluna.FieldName + QStringLiteral(" (\"") + coluna.TitleCaption()
                              + QStringLiteral("\") não declarada dinheiro");
            }
        }
        if (campos.empty())
            continue;
        const QString falha = ComAmostra(*ds, mostra, campos, kAmostra, [&](int linha) {
            for (const auto& [e, f] : edits)
                if (!NaForma(e->text()))
                    falhas << e->objectName() + u'.' + f->FieldName() + QStringLiteral(" mostra ") + e->text();
            for (const auto& [gc, f] : colunas) {
                const QString texto = gc.first->model()->index(linha, gc.second).data().toString();
                if (!NaForma(texto))
                    falhas << gc.first->objectName() + u'.' + f->FieldName() + QStringLiteral(" mostra ") + texto;
            }
        });
        if (!falha.isEmpty())
            falhas << NomeExibicao(*ds, mostra) + QStringLiteral(": ") + falha;
    }
    falhas.removeDuplicates();
    return falhas;
}

QStringList TaxasForaDaForma(QWidget* tela)
{
    QStringList falhas;
    if (QWidget* f = tela->focusWidget())
        f->clearFocus(); // an edit being typed in shows its typing form

    // What the clerk reads as it stands: labels, buttons, frames' titles and plain edits hold no number in the
    // program's own form.
    const auto ler = [&](const QWidget* w, const QString& texto) {
        if (!w->isHidden() && NumeroEmIngles(texto))
            falhas << w->objectName() + QStringLiteral(" mostra \"") + texto + u'"';
    };
    for (const QLabel* l : tela->findChildren<QLabel*>())
        ler(l, l->text());
    for (const QAbstractButton* b : tela->findChildren<QAbstractButton*>())
        ler(b, b->text());
    for (const QGroupBox* g : tela->findChildren<QGroupBox*>())
        ler(g, g->title());

    // Plain edits named as a rate that the clerk only reads are declared so; those declared show what the program
    // writes into them with its comma.
    for (QLineEdit* e : tela->findChildren<QLineEdit*>()) {
        if (qobject_cast<TDBEdit*>(e) || e->objectName().isEmpty() || e->objectName().startsWith(u"qt_")
            || e->isHidden() || qobject_cast<QAbstractSpinBox*>(e->parentWidget())
            || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        ler(e, e->text());
        if (!NomeDeTaxa(e->objectName().mid(e->objectName().indexOf(QStringLiteral("Edit")) + 4), Rotulo(tela, e))
            || e->property("Dinheiro").toBool() || e->objectName().endsWith(u"_des")) // a lookup's description
            continue;
        if (!e->property("Taxa").toBool()) { // one the clerk only reads is written by the program
            if (!e->isReadOnly())
                continue;
            falhas << e->objectName() + QStringLiteral(" (\"") + Rotulo(tela, e) + QStringLiteral("\") não declarado taxa");
            continue;
        }
        const QString antes = e->text();
        e->setText(QStringLiteral("12.5"));
        if (!TaxaNaForma(e->text()))
            falhas << e->objectName() + QStringLiteral(" mostra 12.5 como ") + e->text();
        e->setText(antes);
    }

    // The rates each dataset shows, on a sample row.
    for (auto& [ds, mostra] : Exibicoes(tela)) {
        if (!ds->Active())
            continue; // its columns are made by a search: a field's own display has its comma
        std::vector<TField*> campos;
        std::vector<std::pair<TDBEdit*, TField*>> edits;
        std::vector<std::pair<std::pair<TDBGrid*, int>, TField*>> colunas;
        const auto taxa = [&](TField* f, const QString& titulo) {
            if (!f || !Fracionario(f) || !NomeDeTaxa(f->FieldName(), titulo))
                return false;
            if (std::find(campos.begin(), campos.end(), f) == campos.end())
                campos.push_back(f);
            return true;
        };
        for (TDBEdit* e : mostra.edits)
            if (taxa(e->Field(), Rotulo(tela, e)))
                edits.push_back({e, e->Field()});
        for (const auto& [g, c] : mostra.colunas)
            if (taxa(g->Columns(c)->Field(), g->Columns(c)->TitleCaption()))
                colunas.push_back({{g, c}, g->Columns(c)->Field()});
        if (campos.empty())
            continue;
        const QString falha = ComAmostra(*ds, mostra, campos, kAmostraTaxa, [&](int linha) {
            for (const auto& [e, f] : edits)
                if (!TaxaNaForma(e->text()))
                    falhas << e->objectName() + u'.' + f->FieldName() + QStringLiteral(" mostra ") + e->text();
            for (const auto& [gc, f] : colunas) {
                const QString texto = gc.first->model()->index(linha, gc.second).data().toString();
                if (!TaxaNaForma(texto))
                    falhas << gc.first->objectName() + u'.' + f->FieldName() + QStringLiteral(" mostra ") + texto;
            }
        });
        if (!falha.isEmpty())
            falhas << NomeExibicao(*ds, mostra) + QStringLiteral(": ") + falha;
    }
    falhas.removeDuplicates();
    return falhas;
}

} // namespace tavoren::test
