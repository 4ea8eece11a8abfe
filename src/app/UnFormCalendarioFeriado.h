#pragma once
// "Manutenção de Feriados": a month calendar whose holidays are drawn in yellow on navy and listed beside it; a
// click on a day opens the holiday dialog (TFormFeriado) to add, change or remove that day's holiday. Opened by
// the dispatcher key "formferiados".

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>
#include <QLabel>

#include <array>
#include <functional>

class QCheckBox;
class QPlainTextEdit;

namespace tavoren {

class TDMFeriado;
class TFramePainelMeses;

// One day cell of the calendar.
struct TInfoPainel {
    QLabel* Painel = nullptr;
    QDate Data;
    bool Domingo = false;
    bool Feriado = false;
};

class TFrameCalendario : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCalendario(QWidget* parent = nullptr);

    TFramePainelMeses* FramePainelMeses = nullptr;
    QLabel *PanelTitulo = nullptr, *LabelHoje = nullptr;
    std::array<TInfoPainel, 42> Dias;
    QDate DataAtual, PrimeiraData;
    int MesAtual = 0;

    std::function<void(int Mes, int Ano)> AoMudarMes;
    std::function<void(TInfoPainel& Celula)> AoClicarDia;
    std::function<bool(const TInfoPainel& Celula)> EhFeriado;

    void Iniciar(const QDate& Data);
    void Atualizar() { MostrarMes(DataAtual); }
    void MostrarMes(const QDate& Data);
    void MesSelecionado(const QDate& Data);
    void PainelDiaClick(int Linha, int Coluna);
    void PintarDia(TInfoPainel& Celula);

private:
    void prepararDia(int Indice, const QDate& Data);
};

// The month names "Janeiro" ... "Dezembro".
struct TMesUtil {
    static QString NomeMes(int Mes);
};

class TFormCalendarioFeriado : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCalendarioFeriado(QWidget* parent = nullptr);

    TDMFeriado* DMFeriado = nullptr;
    TFrameCalendario* Calendario = nullptr;
    QPlainTextEdit* MemoFeriados = nullptr;
    TConstrutorTela Componentes{this};

    bool EhFeriado(const TInfoPainel& Celula) const;
    void DiaClicado(TInfoPainel& Celula);
    void MesAlterado(int Mes, int Ano);
    void ListarFeriados();
};

class TFormFeriado : public TFormBase {
    Q_OBJECT
public:
    enum class TResultado { Cancelado, Salvo, Removido };
    TFormFeriado(TDMFeriado& DM, QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    TResultado Resultado = TResultado::Cancelado;

    void FormShow() override;
    void bbSalvarClick();
    void bbRemoverClick();
    void bbCancelarClick() { close(); }
    void cbAnoClick();

private:
    TDMFeriado& m_dm;
};

} // namespace tavoren
