#pragma once
// "Alterar Item de Produção de Cesta Básica" (TFormCestaTroca, routine "formcestaopalt"): a component of a basket of
// an open production order replaced by other products of the same sale total per basket ("Alterar Item",
// TFormCestaTrocaItem), or deleted, and the order saved through the stock's order save (UnTrocaItemCesta.h), which
// refuses an order produced or changed since it was taken and moves the reservations. The order is taken in "Busca
// Ordem de Produção" (TFormCestaTrocaBusca: the company's open orders of proposals); "&Buscar" shows a produced one.
// Layout: UnCestaTrocaTela.cpp.

#include "UnFormCestaEP.h"
#include "UnTrocaItemCesta.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QSet>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCestaTroca();
const TDeclaracaoTela& DeclaracaoFormCestaTrocaItem();

// The open orders that came from proposals, for the exchange.
class TFormCestaTrocaBusca : public TFormCestaEPBusca {
    Q_OBJECT
public:
    explicit TFormCestaTrocaBusca(QWidget* parent = nullptr);
};

class TFormCestaTrocaItem : public TFormBase {
    Q_OBJECT
public:
    // `Ordem` for the table values; `Componente` the row replaced.
    TFormCestaTrocaItem(const TOrdemTrocaCesta& Ordem, const TMateriaPrimaOrdem& Componente, const QString& Descricao,
                        const QString& Embalagem, QWidget* parent = nullptr);

    TDataSet QueryItens; // codigo, prodes, uvedes, valortab, valorven, qtde, total
    TDataSource DsItens;
    TConstrutorTela Construtor{this};
    TDBGrid* DBGridItens = nullptr;
    QLineEdit *EditOrigCodigo = nullptr, *EditOrigDes = nullptr, *EditOrigEmb = nullptr, *EditOrigVlTab = nullptr,
              *EditOrigVlVen = nullptr, *EditOrigQtde = nullptr, *EditOrigTotal = nullptr;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditEmb = nullptr, *EditVlTab = nullptr,
              *EditVlVen = nullptr, *EditQtde = nullptr, *EditTotal = nullptr;
    QLabel *LabelNumItens = nullptr, *LabelValor = nullptr;

    // Leaving the code: a resale product of the company; one already listed asks what to do; its table value.
    void EditProCodExit();
    void bbProClick();
    // Enter in "Qtde": the line checked and listed.
    void AdicionarLinha();
    // "Finalizar Troca": the lines' total must be the component's.
    void FinalizarTroca();
    const QList<TLinhaTrocaCesta>& Linhas() const { return m_linhas; }
    bool Finalizada() const { return m_finalizada; }
    qint64 Soma() const;

protected:
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void mostrarLinhas();
    void limparEntrada();
    void atualizarTotal();
    const TOrdemTrocaCesta& m_ordem;
    qint64 m_original = 0;
    QString m_codigoEntrada;
    QList<TLinhaTrocaCesta> m_linhas;
    bool m_finalizada = false;
};

class TFormCestaTroca : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaTroca(QWidget* parent = nullptr);

    TDataSet QueryOPI, QueryOPIMP;
    TDataSource DsOPI, DsOPIMP;
    TConstrutorTela Construtor{this};
    TDBGrid *DBGrid3 = nullptr, *DBGrid1 = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QLineEdit *EditCodigo = nullptr, *EditData = nullptr, *EditFuncionario = nullptr, *EditCliente = nullptr,
              *EditLivro = nullptr, *EditPlano = nullptr, *EditCobranca = nullptr;

    bool Editando() const { return m_editando; }
    const TOrdemTrocaCesta& Ordem() const { return m_ordem; }

    void tbNovoClick();
    void tbGravarClick();
    void tbBuscarClick();
    // The company's order (0: none).
    void CarregarOrdem(int Ordem);
    // Double click on a component while editing: the exchange dialog.
    void DBGrid1DblClick();
    // Ctrl+Delete on a component while editing.
    void ExcluirComponente();

protected:
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void mostrarCestas();
    void mostrarComponentes();
    void atualizarBarra();
    int cestaAtual() const;
    TOrdemTrocaCesta m_ordem;
    QSet<QPair<int, int>> m_originais; // (basket, component) as read
    bool m_editando = false;
    bool m_mostrando = false;
};

} // namespace tavoren
