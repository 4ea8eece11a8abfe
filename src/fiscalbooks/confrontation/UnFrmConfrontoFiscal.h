#pragma once
// "Confronto Fiscal" (TFrmConfrontoFiscal, routine "frmconfrontofiscal", menu Utilitários > Confronto Fiscal): an
// accounting office's book file confronted with the logged-in company's invoices of the book's month, for entries
// ("Entradas") or exits ("Saidas") in the layout chosen, and the critique report opened from the desktop
// (ExecutarConfrontoFiscal). During a run the buttons are off, closing is refused and the status panels show the
// progress. The file and the layout are remembered per user. Layout: UnFrmConfrontoFiscalTela.cpp.

#include "CriticasConfronto.h"

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QElapsedTimer>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFrmConfrontoFiscal();

class TFrmConfrontoFiscal : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmConfrontoFiscal(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QAbstractButton *tbEntradas = nullptr, *tbSaidas = nullptr, *tbSair = nullptr, *SbArq = nullptr;
    QComboBox* ComboLay = nullptr;
    QLineEdit* EditArq = nullptr;

    void tbEntradasClick();
    void tbSaidasClick();
    void tbSairClick();
    void SbArqClick();
    // The report the last run wrote ('' none) and what it found.
    QString UltimoRelatorio() const { return m_resultado.Relatorio; }
    const TResultadoConfronto& UltimoResultado() const { return m_resultado; }
    bool Executando() const { return m_executando; }

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    void Executar(TLadoConfronto lado);
    void Progresso(int painel, const QString& texto);
    void Repintar();
    void GravarEscolhas();

    TResultadoConfronto m_resultado;
    bool m_executando = false;
    QElapsedTimer m_repintura;
};

void InstalarTelaConfrontoFiscal();

} // namespace tavoren
