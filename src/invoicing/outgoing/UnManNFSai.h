#pragma once
// "Manutenção de Notas de Saída": a clerk corrects an outgoing invoice that exists - its dates and exit hour, freight
// type and value, model, carrier, total, volumes, observation, and per line its tax codes and tax values; the number,
// series and access key of an invoice issued by its partner ("T"). Lines are never added nor taken away. An invoice
// whose NF-e the tax authority already answered (authorised, cancelled, inutilised, denied) is refused at Alterar
// and again inside the save, under the lock of its rows, so an authorisation that lands meanwhile leaves it as it
// was. The freight typed in the header is apportioned over the lines by their value, the cent remainder on the last,
// so the lines add up to it. Menu key "formmannfsai". See docs/outgoing-maintenance.md.

#include "UnDescricoesItensNota.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QHash>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TCodigosGrade;
class TDBGrid;

inline constexpr const char* kTituloManNFSai = "MANUTENÇÃO DE NOTAS DE SAÍDA [v24.10.17.01]";

// The freight of a header apportioned over lines of these values by their share of the products' total, rounded to
// cents, the last line taking what is left so the lines add up to the freight exactly; every line 0 when the total is
// 0. 10,00 over three equal lines: 3,33, 3,33, 3,34.
QList<double> RatearFreteItens(double Frete, double TotalProdutos, const QList<double>& ValoresItens);

class TFormManNFSai : public TFormBase {
    Q_OBJECT
public:
    explicit TFormManNFSai(QWidget* parent = nullptr);
    ~TFormManNFSai() override;

    TUpdateSQL UsNF, UsNFI, UsNFe;
    TQuery QueryNF, QueryNFI, QueryNFe, QueryNFOD;
    TDataSource DsNF, DsNFI, DsNFe, DsNFOD;
    TConstrutorTela Componentes{this};

    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbSair = nullptr, *bbTransp = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *DBEditNFNum = nullptr, *DBEditNFSerie = nullptr, *DBEditChave = nullptr, *DBEditTranspCod = nullptr,
              *DBEdit10 = nullptr, *DBEditVl = nullptr;
    QComboBox* cbModelo = nullptr;
    QWidget* RadioGroupFrete = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    TDBGrid* DBGridNFI = nullptr;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbSairClick();
    void DsNFStateChange();
    void QueryNFAfterScroll();
    // The header's checks at its post, in order; a refusal throws (a question answered No: EAbort).
    void QueryNFBeforePost(TDataSet& d);
    void DBEdit10Exit();
    void DBGridNFIColExit();
    void DBGridNFIKeyPress(QChar& Key);

    // The CFOP origin of the invoice shown: 'E' the partner in the company's state, 'I' another state, 'F' none or
    // abroad.
    QString OrigemCFOP() const;

private:
    void gravar();
    void mostrarSomas();
    void QueryNFICalcFields(TDataSet& d);
    void reabrirDetalhes();

    RegistroOperacaoFiscal m_operacao;
    QString m_obs;                 // the observation as last loaded or saved
    QVariantList m_somas;          // the lines' sums shown (the columns of mostrarSomas' statement)
    QString m_origem;              // the CFOP origin of the invoice shown
    int m_numeroLido = 0;          // the number and series as loaded, to know whether the clerk changed them
    QString m_serieLida;
    bool m_alterar = false;
    TCodigosGrade* m_codigos = nullptr;
    TDescricoesItensNota m_produtos;
};

const TDeclaracaoTela& DeclaracaoFormManNFSai();
std::vector<TFieldDef> CamposItensManNFSai();

} // namespace tavoren
