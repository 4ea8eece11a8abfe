#pragma once
// The fiscal book screens of Contabilidade > Livros Fiscais on one frame (TFormLivroFiscal: the toolbar's action
// button `tbGerar` and `tbSair`, the period `Dti`/`Dtf` at the server's date, the base screen's keys and closing),
// docs/fiscalbooks.md:
// - report launchers: the company, the user's trade name and the period handed to a named report of the desktop
//   viewer, one argument a pair ("P_EMP=1", "P_USU=MARIA SILVA" ...), or to the print manager's "APURACAO_ICMS";
// - text books (LivrosTexto.h) to a printer port, once a copy, or to the desktop file: `TFormLFListaCFOP`,
//   `TFormLFRegItem`, the REA `TFormLFREA`, `TFormLFRegInvCredito` and the reimbursement listing
//   `TFormListaValorRessarc`.
// Layouts: UnLivrosFiscaisTela.cpp. The screens only read.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QStringList>

class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

struct TParametrosLivro;
class TImpressaoTexto;

class TFormLivroFiscal : public TFormBase {
    Q_OBJECT
public:
    TConstrutorTela Componentes{this};
    QAbstractButton *tbGerar = nullptr, *tbSair = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    // The controls some of the screens have (nullptr on the others): declared here, so the frame's builder sets them.
    QLineEdit *EditPagina = nullptr, *EditEspecie = nullptr, *EditEmp = nullptr;
    QCheckBox *CheckTotal = nullptr, *CheckTodos = nullptr;
    QAbstractButton* bbImprimir = nullptr;

    virtual void tbGerarClick() = 0;
    void tbSairClick() { close(); }
    void FormShow() override;

protected:
    TFormLivroFiscal(const char* Nome, const TDeclaracaoTela& Declaracao, QWidget* parent);
    // The chosen option of a plain option group.
    int Opcao(const char* Nome) const;
    void EscolherOpcao(const char* Nome, int Indice);
};

// ---- report launchers ----------------------------------------------------------------------------------------

// The launchers' pairs in order: P_EMP, P_USU (the user's trade name, '' without one), P_TPDT when asked, P_DTINI
// and, unless the book has one date, P_DTFIM.
QStringList ParametrosLivroFiscal(int Empresa, int Usuario, const QDate& Inicio, const QDate* Fim,
                                  int TipoData = -1);
// The same as the one text the print manager takes: each pair after one blank.
QString TextoParametrosLivroFiscal(const QStringList& Pares);

class TFormLancadorLivro : public TFormLivroFiscal {
    Q_OBJECT
public:
    // The pairs the book receives now.
    virtual QStringList Parametros() const;
    void tbGerarClick() override;

protected:
    TFormLancadorLivro(const char* Nome, const TDeclaracaoTela& Declaracao, QString Relatorio, bool UmaData,
                       QWidget* parent);
    QString m_relatorio;
    bool m_umaData;
};

class TFormLFApICMS : public TFormLancadorLivro {
    Q_OBJECT
public:
    explicit TFormLFApICMS(QWidget* parent = nullptr);
    QStringList Parametros() const override;
    void tbGerarClick() override;
};
class TFrmLFApVenCPF : public TFormLancadorLivro {
    Q_OBJECT
public:
    explicit TFrmLFApVenCPF(QWidget* parent = nullptr);
};
class TFormLFCredOut : public TFormLancadorLivro {
    Q_OBJECT
public:
    explicit TFormLFCredOut(QWidget* parent = nullptr);
};
class TFormLFRegEnt : public TFormLancadorLivro {
    Q_OBJECT
public:
    explicit TFormLFRegEnt(QWidget* parent = nullptr);
};
class TFormLFRegInv : public TFormLancadorLivro {
    Q_OBJECT
public:
    explicit TFormLFRegInv(QWidget* parent = nullptr);
    void FormShow() override;
};
class TFormLFRegSaiCPF : public TFormLancadorLivro {
    Q_OBJECT
public:
    explicit TFormLFRegSaiCPF(QWidget* parent = nullptr);
};

// "Fiscal - Relação de Registros de Saída ICMS": the chosen company, date type, period, origin and order handed to
// "tv_fiscal_icms_registro_saida" (which starts with the user's code) in the chosen format.
class TFormRelFiscalIcmsRegSaida : public TFormLivroFiscal {
    Q_OBJECT
public:
    explicit TFormRelFiscalIcmsRegSaida(QWidget* parent = nullptr);
    // The request's pairs after P_USU.
    QStringList Parametros() const;
    void tbGerarClick() override;
};

// ---- text books -------------------------------------------------------------------------------------------------

class TFormLivroTexto : public TFormLivroFiscal {
    Q_OBJECT
public:
    void tbGerarClick() override;
    // What the run writes, from the screen's entries.
    virtual TParametrosLivro ParametrosLivro() const;

protected:
    TFormLivroTexto(const char* Nome, const TDeclaracaoTela& Declaracao, bool Periodo, QWidget* parent);
    virtual void Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const = 0;
    virtual QString Arquivo(const TParametrosLivro& P) const = 0;
    bool m_periodo;
};

class TFormLFListaCFOP : public TFormLivroTexto {
    Q_OBJECT
public:
    explicit TFormLFListaCFOP(QWidget* parent = nullptr);
    TParametrosLivro ParametrosLivro() const override;

protected:
    void Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const override;
    QString Arquivo(const TParametrosLivro& P) const override;
};
class TFormLFRegItem : public TFormLivroTexto {
    Q_OBJECT
public:
    explicit TFormLFRegItem(QWidget* parent = nullptr);

protected:
    void Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const override;
    QString Arquivo(const TParametrosLivro& P) const override;
};
// "REA - POR ITEM E CFOP": the species "NF" unless changed; "Listar somente o total" leaves the groups' lines out.
class TFormLFREA : public TFormLivroTexto {
    Q_OBJECT
public:
    explicit TFormLFREA(QWidget* parent = nullptr);
    TParametrosLivro ParametrosLivro() const override;

protected:
    void Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const override;
    QString Arquivo(const TParametrosLivro& P) const override;
};
class TFormLFRegInvCredito : public TFormLivroTexto {
    Q_OBJECT
public:
    explicit TFormLFRegInvCredito(QWidget* parent = nullptr);
    TParametrosLivro ParametrosLivro() const override;
    void FormShow() override;

protected:
    void Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const override;
    QString Arquivo(const TParametrosLivro& P) const override;
};
// "Listagem do valor de ressarcimento de ICMS".
class TFormListaValorRessarc : public TFormLivroTexto {
    Q_OBJECT
public:
    explicit TFormListaValorRessarc(QWidget* parent = nullptr);
    TParametrosLivro ParametrosLivro() const override;

protected:
    void Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const override;
    QString Arquivo(const TParametrosLivro& P) const override;
};

const TDeclaracaoTela& DeclaracaoFormLFApICMS();
const TDeclaracaoTela& DeclaracaoLancadorLivro(const char* Nome); // the plain launchers by screen name
const TDeclaracaoTela& DeclaracaoFormRelFiscalIcmsRegSaida();
const TDeclaracaoTela& DeclaracaoFormLFListaCFOP();
const TDeclaracaoTela& DeclaracaoFormLFRegItem();
const TDeclaracaoTela& DeclaracaoFormLFREA();
const TDeclaracaoTela& DeclaracaoFormLFRegInvCredito();
const TDeclaracaoTela& DeclaracaoFormListaValorRessarc();

// Registers the screens with the screen opener.
void InstalarTelasLivros();

} // namespace tavoren
