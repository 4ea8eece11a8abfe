#pragma once
// "Lançamento de Divergências - Carregamento" (the main menu's "Divergências", keys "formdivpv" and "formdivped", for
// a company that separates by load - conf.confmappv not "S"): for a load in separation or assembled, the quantity loaded per product and
// packaging, spread over its orders' lines ("Ratear nos Itens") or typed line by line, with the lots' shares.
// Saving (GravarDivergenciasCarga) locks the load's orders in code order and names a line changed elsewhere since it
// was read; every order left with nothing loaded leaves the load.

#include "UnServicoDivergencias.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "sales/admin/UnDMCarregamento.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace tavoren {

class TDBGrid;

class TFormDivCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDivCar(QWidget* parent = nullptr);

    TDMCarregamento DM{this};
    TQuery QueryItens, QueryIPV, QPviLote;
    TDataSource DsItens, DsIPV, DsLote;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridItens = nullptr, *DBGridIPV = nullptr, *DBGridLotes = nullptr;
    QGroupBox* GroupBoxLotes = nullptr;
    QLineEdit *EditLocalizar = nullptr, *EditQtde = nullptr;
    QCheckBox* CheckRatear = nullptr;

    // A typed load quantity of a product and packaging.
    struct TQtdeDigitada {
        int Produto = 0, Embalagem = 0;
        double Quantidade = 0;
    };
    const QList<TQtdeDigitada>& Digitadas() const { return m_digitadas; }

    // The load of the logged-in company shown with its three lists (the typed list emptied).
    void AbrirCarga(int Carga);
    int Carga() const;
    bool Alterando() const { return m_alterando; }
    // Moves to a product (Enter in "Localizar Produto"); false, told, when the load has none.
    bool LocalizarProduto(int Produto);
    // The load quantity of the current product (Enter in "Qtde. Atendida"): refused above the attended total;
    // spread over the lines when "Ratear nos Itens" is ticked.
    bool AplicarQuantidade(double Q);

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbSairClick() { close(); }
    bool Gravar();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;
    void FormClose(TCloseAction& Action) override;

private:
    void mudarEstado(bool Alterando);
    void lerListas();
    void mostrarProduto();
    QList<TLinhaCarga> linhas() const;
    QList<TLoteCarga> lotes() const;
    bool m_alterando = false;
    bool m_espalhando = false;
    QString m_ultimoAplicado;
    QList<TQtdeDigitada> m_digitadas;
};

const TDeclaracaoTela& DeclaracaoFormDivCar();

} // namespace tavoren
