#pragma once
// "Manutenção de Notas de Entrada" (TFormManNFEnt, routine "formmannf"): a clerk corrects the fiscal data of an entry
// invoice already recorded - dates, weights and volumes, model, carrier, party, access key, observation, the header's
// tax totals and per line its value, CFOP, CST and tax figures. Lines are never added nor removed; stock and payables
// are not touched. Gravar checks the dates, the key against number and series, and each tax total of the header
// against the sum of the lines (as "#,##0.00" texts); then one transaction locks the invoice's nf row, refuses the save
// when another user changed the row since it was loaded, and writes nf, nfi, nfe (created for a key typed when the
// invoice had none) and the observation. Layout: UnManNFEntTela.cpp. See docs/entry-maintenance.md.

#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace tavoren {

class TCodigosGrade;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormManNFEnt();
std::vector<TFieldDef> CamposItensManNFEnt();

class TFormManNFEnt : public TFormBase {
    Q_OBJECT
public:
    explicit TFormManNFEnt(QWidget* parent = nullptr);
    ~TFormManNFEnt() override;

    TUpdateSQL UsNF, UsNFI, UsNFe;
    TQuery QueryNF, QueryNFI, QueryNFe;
    TDataSource DsNF, DsNFI, DsNFe;
    TConstrutorTela Componentes{this};

    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbSair = nullptr;
    QLineEdit *DBEditDtSai = nullptr, *DBEditChave = nullptr, *DBEditParCod = nullptr, *DBEditTranspCod = nullptr,
              *DBEdit20 = nullptr;
    QComboBox* cbModelo = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    TDBGrid* DBGridNFI = nullptr;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbSairClick();
    void DsNFStateChange();
    void QueryNFAfterScroll();
    // The header's checks at its post, in order; a refusal throws (a question answered No: EAbort).
    void QueryNFBeforePost(TDataSet& d);
    void DBEdit7Exit();
    void DBEdit20Exit();
    void DBGridNFIColExit();
    void DBGridNFIKeyPress(QChar& Key);
    // Loads an invoice of the company by its code (what the search's choice does).
    void CarregarNota(int Nota);

private:
    void gravar();
    void mostrarSomas();
    void reabrirDetalhes();

    RegistroOperacaoFiscal m_operacao;
    QString m_versao; // the nf row's version as loaded: a save over another user's change is refused
    bool m_alterar = false;
    TCodigosGrade* m_codigos = nullptr;
};

void InstalarTelasManutencaoEntrada();

} // namespace tavoren
