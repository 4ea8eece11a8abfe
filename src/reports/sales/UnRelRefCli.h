#pragma once
// "Imprimir Listagem de boletos" (the client references listing, key "frmrelrefcli"): clients selected by sales
// representative, locality, route, first collection type, line of business, sales area, state and municipality, with
// the current client's commercial and personal references (at most five) and bank references (at most two) below;
// printed through "RelCliRef.RAV" and exported as a ';' text with each client's references. Every typed code and the
// state are bound; a code that is not a number is refused with a message. Reads only.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QLineEdit;

namespace tavoren {

struct TFiltrosRefCli {
    int Vendedor = 0, Localidade = 0, Rota = 0, TipoCobranca = 0, Ramo = 0, AreaVenda = 0, Municipio = 0;
    QString UF;
    bool EnderecoEntrega = false; // "Endereço de Entrega"; otherwise the registered city
};

TTrechoSQL SQLRefCli(const TFiltrosRefCli& Filtros);

class TFrmRelRefCli : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelRefCli(QWidget* parent = nullptr);

    TQuery QCli, QRef, QRefBanc;
    TDataSource DSCli, DSRef, DSRefBanc;
    TConstrutorTela Componentes{this};

    QLineEdit *EditVen2 = nullptr, *EditLocCod = nullptr, *EditRotaCod = nullptr, *EditTcCod = nullptr,
              *EditRaCod = nullptr, *EditRelAv = nullptr, *EditFMunCod = nullptr, *EditFUF = nullptr;
    QComboBox* ComboEnd = nullptr;

    bool LerFiltros(TFiltrosRefCli& Filtros);
    void bbSelecionarClick();
    void tbImprimirClick();
    void ToolButton1Click();
    void tbSairClick() { close(); }
    void FormShow() override;

private:
    TTrechoSQL m_selecao; // the statement of the listed clients
};

const TDeclaracaoTela& DeclaracaoFrmRelRefCli();

} // namespace tavoren
