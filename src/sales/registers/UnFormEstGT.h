#pragma once
// The special tax groups of a product per pair of states, "Manutenção dos Grupos de Tributações Especiais"
// (dispatcher key "formestgt"): the group (`estgt`) that one product takes in the logged-in company from an origin
// to a destination state, ahead of the stock row's own. "&Buscar" picks the product; "&Alterar" lets the user enter
// pairs into the sales data module's cached QueryEstGT, with no transaction open while the user types (the rest of
// the workstation and every other station go on as usual); "&Gravar" writes them all in one transaction, and a save
// that fails says why, writes nothing and keeps the rows pending. "&Excluir" removes every special group of the
// product in the company. The components are declared in UnFormEstGTTela.cpp.

#include "framework/data/DadosTela.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "registers/PainelEntrada.h"

#include <functional>

class QToolButton;

namespace tavoren {

class TQuery;

// The group "Tributações Especiais": origin, destination and group over the product's rows. Leaving the origin
// clears the destination; leaving the destination with a pair the grid holds asks Alterar / Excluir / Cancelar;
// Enter in the group (or a group picked from its list) stores the pair.
class TPainelTributacoesEspeciais : public TPainelEntrada {
    Q_OBJECT
public:
    TPainelTributacoesEspeciais(TDataSource& Fonte, std::function<int()> Produto, QWidget* parent = nullptr);

    QLineEdit *EditOrigem = nullptr, *EditDestino = nullptr, *EditGT = nullptr, *EditGTDes = nullptr;

protected:
    QString ChaveDigitada() override;
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override;
    QString ChaveDaLinha() override;

private:
    std::function<int()> m_produto;
    QString m_origemEntrada;
};

class TFormEstGT : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstGT(QWidget* parent = nullptr);
    ~TFormEstGT() override;

    TConstrutorTela Componentes{this};
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *tbSair = nullptr;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr;
    QWidget* GroupBoxProduto = nullptr;
    TPainelTributacoesEspeciais* GroupBox1 = nullptr;

    int Produto() const { return m_produto; }
    bool Alterando() const { return m_alterando; }
    TQuery& QueryEstGT() const;
    // The product chosen, as "&Buscar" leaves it (tests and the search alike).
    void EscolherProduto(int Produto, const QString& Descricao);

    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick() { Gravar(); }
    // True when the rows were written (or there was nothing to write).
    bool Gravar();
    void tbExcluirClick();
    void tbSairClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void desistir();
    void irParaConsulta();
    void atualizarBarra();

    int m_produto = 0;
    bool m_alterando = false;
    TDadosTelaFuncoes m_dados;
};

const TDeclaracaoTela& DeclaracaoFormEstGT();
const TDeclaracaoTela& DeclaracaoTributacoesEspeciais();

} // namespace tavoren
