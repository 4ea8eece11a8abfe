#pragma once
// The transfer of titles between portfolios ("Transferência de Carteira de Títulos", key "formtransfcart"): the
// company's open receivables ('LA', no settlement date) listed under the filter (every value bound), marked and moved
// to the portfolio chosen by the title service the portfolio management uses (MoverCarteiraTitulos,
// UnCarteiraTitulos.h): one transaction, the titles locked, each given only its portfolio and a history row; a title
// no longer open refuses the whole move and the list keeps its marks.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// What the list selects by. Codes 0 and empty texts add no condition.
struct TFiltrosTransfCart {
    int Empresa = 0;
    bool QualquerData = false;
    int TipoData = 0;            // "Dt. Lançamento", "Dt. Vencimento"
    QDate Inicio, Fim;
    QString NotaFiscal, Documento;
    int Cliente = 0, Grupo = 0, Cobranca = 0, Carteira = 0;
};

// The company's open receivables under the filter, by due date and number.
TTrechoSQL SQLTitulosTransfCart(const TFiltrosTransfCart& Filtros);

class TFormTransfCart : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTransfCart(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QLineEdit *EditCartCod = nullptr, *EditDocAntecip = nullptr, *EditNFAntecip = nullptr, *EditDevCod = nullptr,
              *EditGrupoCliCod = nullptr, *EditTCCod = nullptr, *EditCarBCod = nullptr;
    QDateEdit *DtiAntecip = nullptr, *DtfAntecip = nullptr;
    QCheckBox* CheckQData = nullptr;
    QComboBox* cbTipoDataAntecip = nullptr;
    QAbstractButton* btnTransferir = nullptr;
    TDBGrid* gridDocumentos = nullptr;
    TBarraStatus* StatusBarBoleto = nullptr;

    TFiltrosTransfCart Filtros() const;

    void Selecionar();
    void btnTransferirClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void mostrarTotais(double Quantidade, double Valor);

    TGridCustomizado* m_marcas = nullptr;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormTransfCart();

} // namespace tavoren
