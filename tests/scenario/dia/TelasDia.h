#pragma once
// The day's hands on a screen: opened under its menu key as the active window, a component found by name (its tab
// page brought forward), typed into, clicked, marked, a key pressed, a list's item chosen, a memo or a grid's cell
// typed, a search list or a text question answered, and "Gravar" clicked with the screen's messages kept.

#include "OperadorDia.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/CatalogoTelas.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "sales/registers/UnCadastrosVen.h"
#include "tests/support/Digitacao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace tavoren {
class TFormCRCE;
}

namespace tavoren::cenario {

// The installation's administrator ("tavoren", employee 2) at the office's desk, on no workstation's session.
inline void NoEscritorio()
{
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
}

// A screen shown as the active window.
inline void Mostrar(QWidget* tela)
{
    if (!test::AtivarJanela(tela))
        qWarning("tela não ativa");
}

// A screen built under its menu key (its rights), freed with the step.
template <class T> std::unique_ptr<T> Tela(const char* menu)
{
    DefinirMenuAtual(QString::fromLatin1(menu));
    auto f = std::make_unique<T>();
    Mostrar(f.get());
    return f;
}

// A screen opened by its menu key as the dispatcher opens it: the class the screen catalogue names for the key, made
// by the factory its unit registered.
template <class T> std::unique_ptr<T> TelaDoMenu(const char* menu)
{
    QString classe;
    for (std::size_t i = 0; i < kQuantidadeCatalogoTelas; ++i)
        if (QLatin1String(kCatalogoTelas[i].chave) == QLatin1String(menu))
            classe = QString::fromLatin1(kCatalogoTelas[i].classe);
    DefinirMenuAtual(QString::fromLatin1(menu));
    std::unique_ptr<QWidget> w(CriarTelaClasse(classe));
    auto* t = dynamic_cast<T*>(w.get());
    if (!t)
        throw std::runtime_error(std::string("a chave ") + menu + " não abre a tela esperada");
    w.release();
    std::unique_ptr<T> f(t);
    Mostrar(f.get());
    return f;
}

// A screen of the day that may close itself.
template <class T> QPointer<T> Abrir(const char* menu)
{
    DefinirMenuAtual(QString::fromLatin1(menu));
    QPointer<T> f = new T;
    Mostrar(f);
    return f;
}

template <class T = QWidget> T* Componente(QWidget* tela, const char* nome)
{
    T* w = tela->findChild<T*>(QLatin1String(nome));
    if (!w)
        throw std::runtime_error(tela->objectName().toStdString() + " sem " + nome);
    // Its page shown, as the user clicks its tab before typing there.
    for (QWidget* p = w; p->parentWidget(); p = p->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget())) {
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
                abas->setCurrentWidget(p);
        }
    return w;
}

inline void Digitar(QWidget* tela, const char* nome, const QString& texto)
{
    test::Redigitar(Componente<QLineEdit>(tela, nome), texto);
}

inline void Clicar(QWidget* tela, const char* nome)
{
    Componente<QAbstractButton>(tela, nome)->click();
}

// A check box or option left as wanted.
inline void Marcar(QWidget* tela, const char* nome, bool marcado)
{
    auto* c = Componente<QAbstractButton>(tela, nome);
    if (c->isChecked() != marcado)
        c->click();
}

// From now on the list window `janela` (of class `Lista`) is answered with the row whose `campo` is `valor`.
template <class Lista>
void EscolherLinha(TOperadorDia& operador, const char* janela, const QString& campo, const QVariant& valor)
{
    operador.janelas.insert(QString::fromLatin1(janela), [campo, valor](QWidget& w) {
        auto& l = static_cast<Lista&>(w);
        l.show();
        if (!l.QueryLoc.Locate(campo, valor))
            return int(mrCancel);
        l.DBGridBDblClick();
        return l.ModalResult();
    });
}

// The listing of a screen's own records ("&Buscar").
inline void EscolherRegistro(TOperadorDia& operador, const QString& campo, const QVariant& valor)
{
    EscolherLinha<TFormL2>(operador, "FormL2", campo, valor);
}

// A search list (TFormL).
inline void EscolherNaLista(TOperadorDia& operador, const QString& campo, const QVariant& valor)
{
    EscolherLinha<TFormL>(operador, "FormL", campo, valor);
}

// The operator who also types the answers of the screen's text questions, in order.
class TOperadorTextos : public TOperadorDia {
public:
    QStringList textos;
    bool ObterTexto(const QString&, const QString&, QString& valor) override
    {
        if (textos.isEmpty())
            return false;
        valor = textos.takeFirst();
        return true;
    }
};

// A key pressed on a widget, as the user presses it there.
inline void Tecla(QWidget* tela, const char* nome, Qt::Key tecla)
{
    QWidget* w = Componente(tela, nome);
    w->setFocus();
    QTest::keyClick(w, tecla);
}

// A grid's column of a field chosen, as the user clicks into it.
inline void Coluna(TDBGrid* grade, const char* campo)
{
    for (int i = 0; i < grade->ColumnCount(); ++i)
        if (grade->Columns(i)->FieldName == QLatin1String(campo)) {
            grade->SetSelectedIndex(i);
            return;
        }
    throw std::runtime_error(grade->objectName().toStdString() + " sem a coluna " + campo);
}

// A counter order's receiving screen (`Recebimento`, made over the desk's list, the company and the order) opened from
// the card-payment desk's list and shown; null when the list does not offer the order.
template <class Recebimento, class Lista> std::unique_ptr<Recebimento> ReceberPedido(Lista& lista, int pedido)
{
    if (!lista.QueryPV.Locate(QStringLiteral("pvcod"), pedido))
        return nullptr;
    auto r = std::make_unique<Recebimento>(lista, 1, pedido);
    Mostrar(r.get());
    return r;
}

// "1.234,56" as a screen or a file shows money, in cents.
inline qint64 Centavos(const QString& texto)
{
    return qRound64(QString(texto).remove(u'.').replace(u',', u'.').toDouble() * 100);
}

// A number as the user types it: two decimals after a comma.
inline QString Decimal(double v)
{
    return QString::number(v, 'f', 2).replace(u'.', u',');
}

// An item of a plain list chosen with the arrow keys, as the keyboard chooses it.
inline void Escolher(QWidget* tela, const char* nome, int item)
{
    auto* c = Componente<QComboBox>(tela, nome);
    c->setFocus();
    while (c->currentIndex() != item) {
        const int antes = c->currentIndex();
        QTest::keyClick(c, c->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
        if (c->currentIndex() == antes)
            throw std::runtime_error(std::string(nome) + " sem o item pedido");
    }
}

// A memo's text replaced: selected, deleted and typed again.
inline void Anotar(QWidget* tela, const char* nome, const QString& texto)
{
    auto* m = Componente<QPlainTextEdit>(tela, nome);
    m->setFocus();
    m->selectAll();
    QTest::keyClick(m, Qt::Key_Delete);
    test::Digitar(m, texto);
}

// A grid's cell typed and confirmed: the row and the column of the field chosen, the cell's editor typed into and
// left for the grid, and Enter pressed there (the grid's own Enter handling runs).
inline void DigitarCelula(QWidget* tela, const char* grade, int linha, const char* campo, const QString& texto)
{
    auto* g = Componente<TDBGrid>(tela, grade);
    TColumn* coluna = g->ColumnByFieldName(QString::fromLatin1(campo));
    if (!coluna)
        throw std::runtime_error(std::string(grade) + " sem a coluna " + campo);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(linha, coluna->Index()));
    g->edit(g->currentIndex());
    // The editor the cell opened takes the focus (an editor closed before may still wait for its deletion).
    auto* celula = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!celula || !g->isAncestorOf(celula))
        throw std::runtime_error(std::string(grade) + ": célula não editável");
    test::Redigitar(celula, texto);
    g->setFocus(); // the cell left: its text written
    QApplication::processEvents();
    QTest::keyClick(g, Qt::Key_Return);
    // The offscreen platform may take the activation from the window when the closed editor goes.
    if (QApplication::activeWindow() != tela->window())
        Mostrar(tela->window());
}

// "Gravar" clicked: the record saved, or the messages the screen gave.
inline void Gravar(QWidget* tela, TDataSet& registro, TOperadorDia& operador, const QString& oque)
{
    operador.mensagens.clear();
    Clicar(tela, "tbGravar");
    if (registro.IsEditing()) {
        const QString mensagens = operador.mensagens.join(QStringLiteral(" / "));
        registro.Cancel();
        throw std::runtime_error(QStringLiteral("%1 não gravado: %2").arg(oque, mensagens).toStdString());
    }
}

// A row typed on a register over a model (TFormBaseCadastro) opened by its menu key, and saved; the key it was
// saved under.
inline QString Cadastrar(const char* menu, std::initializer_list<std::pair<const char*, QString>> campos,
                         TOperadorDia& operador, const QString& oque)
{
    auto f = TelaDoMenu<TFormBaseCadastro>(menu);
    Clicar(f.get(), "tbNovo");
    for (const auto& [nome, texto] : campos)
        Digitar(f.get(), nome, texto);
    Gravar(f.get(), f->QueryCadastro, operador, oque);
    return f->QueryCadastro[f->Modelo()->Configuracao().CampoChave].AsString().trimmed();
}

// One row typed on a register of the sales data module (activity branch, square, route, commission categories)
// opened by its menu key, its description and what else the register asks (`outros`: edit and text): its code. The
// sales data module must be up, as the program's start-up makes it.
inline int CadastroVen(const char* menu, const QString& descricao, TOperadorDia& operador,
                       std::initializer_list<std::pair<const char*, QString>> outros = {})
{
    auto f = TelaDoMenu<TFormCadastroVen>(menu);
    Clicar(f.get(), "tbNovo");
    Digitar(f.get(), "DBEdit1", descricao);
    for (const auto& [nome, texto] : outros)
        Digitar(f.get(), nome, texto);
    Gravar(f.get(), f->Query(), operador, descricao);
    return f->Query().Fields(0).AsInteger();
}

// "Manutenção de Comissões" ("formcrce", opened by the caller): the rate of a representative category on each
// product category, in company 1 (CadastrosTelas.cpp).
void DigitarComissoes(TFormCRCE& f, TOperadorDia& operador, int categoriaRepresentante,
                      const QList<int>& categoriasProduto, double taxa);

} // namespace tavoren::cenario
