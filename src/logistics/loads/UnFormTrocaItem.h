#pragma once
// "Trocar Itens do Carregamento" (key "formtrocaitem"): for a mapped load never invoiced, substitutes (product,
// sale packaging, quantity within the free stock) for its orders' lines; saving (TrocarItensCarga) adds them to the
// orders, reserves their stock through the stock functions - free stock re-read under the stock row's lock - and
// marks each touched order once with "TROCADO". The replaced lines are not changed. A failed save is shown and
// keeps the substitutes entered.

#include "UnServicoDivergencias.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QTableWidget;

namespace tavoren {

class TDBGrid;

class TFormTrocaItem : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTrocaItem(QWidget* parent = nullptr);

    TQuery QueryCar, QueryItens, QueryIPV;
    TDataSource DsCar, DsItens, DsIPV;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridItens = nullptr, *DBGridIPV = nullptr;
    QTableWidget* GridSubstitutos = nullptr;
    QLineEdit *EditProduto = nullptr, *EditProdutoDes = nullptr, *EditEmbalagem = nullptr, *EditEstoque = nullptr,
              *EditQuantidade = nullptr;

    // A substitute as the screen keeps it (a removed one keeps a quantity of 0).
    struct TLinhaSubstituto {
        TSubstituto Troca;
        QString Descricao, Unidade;
        double Multiplicador = 1;
    };
    const QList<TLinhaSubstituto>& Substitutos() const { return m_substitutos; }

    // The load shown (any company's), its products and items read, no substitutes.
    void AbrirCarga(int Carga, int Empresa);
    int Carga() const;
    bool Alterando() const { return m_alterando; }
    // The substitute product typed in "Produto" looked up (leaving the field): its sale packaging, description and
    // the stock shown. False when nothing can be taken.
    bool LocalizarSubstituto();
    // The free stock of the product and packaging in the fields, less what the screen already took of it for other
    // substitutions, in whole packages.
    double EstoqueDisponivel() const;
    // Enter in "Quantidade": the substitute of the current item added or updated; false, told, when refused.
    bool AdicionarSubstituto();

    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbSairClick() { close(); }
    bool Gravar();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

private:
    void mudarEstado(bool Alterando);
    void mostrarSubstitutos();
    void limparEntrada();
    int m_embalagem = 0, m_segmento = 0;
    double m_multiplicador = 1;
    QString m_unidade, m_ultimoProduto;
    bool m_alterando = false, m_corrigido = false;
    QList<TLinhaSubstituto> m_substitutos;
    QWidget* m_grupoSubstitutos = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormTrocaItem();

} // namespace tavoren
