/*
 * Fills the electronic book screen from stored registry values, turns its controls into a
 * TParametrosLivroEletronico and passes that to GerarLivroEletronico by way of GerarNaTela. The
 * constructor builds the components first, because LerEntradas writes straight into the controls
 * the declaration binds. Parametros converts without checking; the period and folder checks sit in
 * tbGerarClick, so another caller of Parametros has to make them itself.
 */
#include "UnLivro_Eletronico.h"
#include "UnBaseLivroFiscal.h"

#include "framework/data/Database.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnRegistroWindows.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

TFormLivro_Eletronico::TFormLivro_Eletronico(QWidget* parent) : TFormBaseLivroFiscal(parent)
{
    setObjectName(QStringLiteral("FormLivro_Eletronico"));
    Componentes.Construir(AreaCliente(), DeclaracaoFormLivro_Eletronico(), {});
    setWindowTitle(QStringLiteral("Livro Eletrônico"));
    Preparar();
    LerEntradas();
}

void TFormLivro_Eletronico::LerEntradas()
{
    TRegistroWindows r;
    Dtinicio->setDate(r.LerData(QStringLiteral("DtiSintegra"), QString()).date());
    // The start date is set first because its text is handed to the read of the end date.
    Dtfim->setDate(r.LerData(QStringLiteral("DtfSintegra"), Dtinicio->date().toString(QStringLiteral("dd/MM/yyyy")))
                       .date());
    EditEspecie->setText(r.LerTexto(QStringLiteral("EspSintegra")));
    // A stored choice outside the two entries leaves the box without one.
    const QString finalidade = r.LerTexto(QStringLiteral("FinSintegra"));
    // Nothing stored selects index 0, so a first use starts on the first finality rather than on
    // none.
    const int indice = finalidade.isEmpty() ? 0 : r.LerInteiro(QStringLiteral("FinSintegra"));
    ComboFinalidade->setCurrentIndex(indice >= 0 && indice < ComboFinalidade->count() ? indice : -1);
    const QString modelo = r.LerTexto(QStringLiteral("ModNFSintegra"));
    EditCodModeloNF->setText(modelo.isEmpty() ? QStringLiteral("01") : modelo);
    const QString devolucao = r.LerTexto(QStringLiteral("ModNFdevSintegra"));
    EditCodModeloNFDev->setText(devolucao.isEmpty() ? QStringLiteral("01") : devolucao);
    EditLocal->setText(r.LerTexto(QStringLiteral("DirSintegra")));
}

TParametrosLivroEletronico TFormLivro_Eletronico::Parametros() const
{
    TParametrosLivroEletronico p;
    p.Empresa = Sessao().Empresa;
    p.Inicio = Dtinicio->date();
    p.Fim = Dtfim->date();
    p.Finalidade = ComboFinalidade->currentIndex() == 0   ? QStringLiteral("00")
                   : ComboFinalidade->currentIndex() == 1 ? QStringLiteral("01")
                                                          : QString();
    // The indexes follow the declared items, Todas, Entradas, Saídas. Index 0 or no selection
    // gives a null QChar, meaning both natures; reordering the items would change what is
    // generated.
    p.Natureza = cbOpnfNat->currentIndex() == 1 ? u'E' : cbOpnfNat->currentIndex() == 2 ? u'S' : QChar();
    p.Pasta = EditLocal->text();
    p.Tare = CBTare->isChecked();
    // Points are dropped as thousands separators before the conversion: "1.234,56" becomes
    // "1234,56". Text that does not convert counts as 0.
    p.OutrosCreditos = StrToFloatDef(Edit06->text().trimmed().remove(u'.'), 0);
    p.SaldoCredorAnterior = StrToFloatDef(Edit09->text().trimmed().remove(u'.'), 0);
    // The software house of register 0125: the installation's, as its settings give it.
    p.SoftwareHouse = LerSoftwareHouseLivro();
    return p;
}

void TFormLivro_Eletronico::tbGerarClick()
{
    const TParametrosLivroEletronico p = Parametros();
    if (p.Fim < p.Inicio) {
        MostrarMensagem(QStringLiteral("A data inicial deve ser anterior ou igual a data final."), tmAdvertencia);
        return;
    }
    // The test for a blank path is needed because QDir takes an empty path as the current folder,
    // which exists.
    if (p.Pasta.trimmed().isEmpty() || !QDir(p.Pasta).exists()) {
        MostrarMensagem(QStringLiteral("Local Inexistente."), tmAdvertencia);
        return;
    }
    GerarNaTela([&p](const TEventosLivroEletronico& ev) { return GerarLivroEletronico(dbkuo(), p, ev); });
}

void InstalarTelaLivroEletronico()
{
    RegistrarClasseTela(QStringLiteral("TFormLivro_Eletronico"), [] { return new TFormLivro_Eletronico; });
}

} // namespace tavoren
