#pragma once
// The filter page of the pricing screens: price books, product filters, price filters and two periods. The screens
// read it when they select; every value the user chose reaches the statements bound (code lists as arrays, the
// state, the dates and the values), never written into their text.

#include "framework/data/ComandoSQL.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QList>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace tavoren {

class TCriadorLookup;
class TFrameValorMinMax;

class TFrameFormPrecoFiltros : public QWidget {
    Q_OBJECT
public:
    explicit TFrameFormPrecoFiltros(QWidget* parent = nullptr);

    TConstrutorTela Tela;
    QLineEdit *EditLPCod = nullptr, *EditLPDes = nullptr;
    QLineEdit *EditForn = nullptr, *EditDepCod = nullptr, *EditSecpCod = nullptr, *EditCatCod = nullptr;
    QLineEdit *EditScatCod = nullptr, *EditFamCod = nullptr, *EditProCod = nullptr, *EditProDes = nullptr;
    QLineEdit *EditMarcaCod = nullptr, *EditAppCod = nullptr, *EditUFSigla = nullptr;
    QLineEdit *EditEmpCod = nullptr, *EditEmpDes = nullptr, *EditRCACod = nullptr, *EditGrupoCliCod = nullptr;
    QCheckBox *CBQ = nullptr, *checkUltAltPreco = nullptr;
    QComboBox *cbProd = nullptr, *cbAlteracaoPreco = nullptr, *cbPrecoCampo = nullptr;
    QComboBox *cbCPA = nullptr, *cbCPOperador = nullptr, *cbCPB = nullptr;
    QDateEdit *DTI_Prod = nullptr, *DTF_Prod = nullptr, *DTI_Preco = nullptr, *DTF_Preco = nullptr;
    TFrameValorMinMax* FrameValorMinMax1 = nullptr;

    void LimparFiltros();
    void HabilitarFiltros(bool Habilitado);

    // The codes of a code edit: the one typed, or the list of a several-rows choice ("VÁRIOS"); numbers only.
    static QList<int> Codigos(const QLineEdit* Codigo, const QLineEdit* Lista);
    // " and <coluna> = any(:0::int[])" with the codes bound; empty without codes.
    static TTrechoSQL CondicaoCodigos(const QString& Coluna, const QList<int>& Codigos);

    // The product conditions (products, family, hierarchy, brand, application, supplier as `ColunaFornecedor`,
    // the last entry's period, companies).
    TTrechoSQL CondicoesProduto(const QString& ColunaFornecedor) const;
    // The books' conditions: state, books and the restriction to the books of a rep's or client group's clients.
    TTrechoSQL CondicoesLivro() const;
    // The price conditions over the six price expressions of the screen, in the order of cbPrecoCampo (the price
    // change period, the value range and the comparison).
    TTrechoSQL CondicoesPreco(const QStringList& Expressoes) const;
};

// The filter page both pricing screens open on: the frame (`Filtros`) and "Apenas produtos marcados no livro".
template <class Tela> std::vector<TItem> PaginaFiltrosPrecificacao()
{
    return {Pagina("TabFiltros", "Filtros"),
            Controle<TFrameFormPrecoFiltros>("FrameFormPrecoFiltros1").Em(&Tela::Filtros),
            Linha(),
            Check("cbPrecodisp", "", "Apenas produtos marcados no livro"),
            Esticar(),
            Fim()};
}

} // namespace tavoren
