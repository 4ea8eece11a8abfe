/*
 * Lists invoices by the filter on the screen and gives the marked ones a new driver. Filtro
 * gathers the controls, SQLNotasCtrlTransp turns that into SQL with its values, and QNotas holds
 * the result. The marks are kept in the "check" column of QNotas, and bbAplicarClick reads them
 * back from there as invoice keys for AlterarMotoristaNotas. The list has to be selected before a
 * driver can be applied, and a successful change closes it, so another change starts with a new
 * selection.
 */
#include "UnFormCtrlTranspNF.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

namespace {

// Blank, non-numeric or overflowing text gives 0, so 0 stands for "no code": " 45 " gives 45,
// while "12a" gives 0.
int codigo(const QLineEdit* e)
{
    return e ? e->text().trimmed().toInt() : 0;
}

} // namespace

// The dataset is set up before Construir binds it to the screen. Whatever uses a control comes
// after Construir, because the control pointers are null until then.
TFormCtrlTranspNF::TFormCtrlTranspNF(QWidget* parent) : TFormBase(parent), DsNotas(&QNotas, true)
{
    QNotas.Name = QStringLiteral("QNotas");
    // The list only carries the marks.
    QNotas.SetCachedUpdates(true);
    QNotas.DeclararDinheiro({"nfvc"});
    // Rows come from the selection alone, so adding or deleting one in the grid is aborted.
    QNotas.BeforeInsert = [](TDataSet&) { Abort(); };
    QNotas.BeforeDelete = [](TDataSet&) { Abort(); };
    // The fields are reached once the query is open, so this runs again for each selection. It
    // leaves "check" as the one field the user can edit.
    QNotas.AfterOpen = [this](TDataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetReadOnly(d.Fields(i).FieldName() != u"check");
        d[u"nfdemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormCtrlTranspNF(), {{"nf", &DsNotas}});
    setWindowTitle(QStringLiteral("Controle do Transporte de Notas Fiscais"));
    Marcas = new TGridCustomizado(DBGridNotas);
    // Column 0 has to be "check" in the grid's declaration; with another column first, the marks
    // would not land in the field that bbAplicarClick reads.
    Marcas->DefinirColunaMarcacao(DBGridNotas->Columns(0));
    Marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    Marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    Marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        StatusBar1->DefinirTextoPainel(2, QString::number(int(c.ObterTotal(QStringLiteral("nfnum")))));
    };
    Marcas->AdicionarTotal(QStringLiteral("nfnum"), 1);
    // Setting the character to null drops the key; digits, backspace and Enter pass.
    TEventosControle::De(EditNumero)->OnKeyPress = [](QWidget*, QChar& k) {
        if (!k.isDigit() && k != u'\b' && k != u'\r')
            k = QChar();
    };
    CheckCrescente->setChecked(true);
    // Called by hand to bring the second value's visibility in line with the combo's initial
    // choice, before the user has changed anything.
    ComboValorChange();
}

TFormCtrlTranspNF::~TFormCtrlTranspNF() = default;

void TFormCtrlTranspNF::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // The server's date is used, so a wrong workstation clock does not shift the period. Each show
    // sets it back to the single current day.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPInicio->setDate(hoje);
    DTPFim->setDate(hoje);
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("0"));
}

void TFormCtrlTranspNF::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(nullptr, Key, Shift, this, nullptr);
}

void TFormCtrlTranspNF::ComboValorChange()
{
    // Index 2 is "Entre :", the one condition that needs two values.
    const bool entre = ComboValor->currentIndex() == 2;
    LabelE->setVisible(entre);
    EditValor2->setVisible(entre);
}

// The combos travel as bare indexes, so the order of their items in the screen declaration is part
// of the contract with SQLNotasCtrlTransp.
TFiltroCtrlTransp TFormCtrlTranspNF::Filtro() const
{
    TFiltroCtrlTransp f;
    f.Numero = codigo(EditNumero);
    f.Serie = EditSerie->text();
    f.Cliente = codigo(EditCliente);
    f.Motorista = codigo(EditMotorista);
    f.Carga = codigo(EditCarga);
    f.QualquerData = CheckQualquerData->isChecked();
    f.TipoData = ComboData->currentIndex();
    f.Inicio = DTPInicio->date();
    f.Fim = DTPFim->date();
    f.CondicaoValor = ComboValor->currentIndex();
    f.Valor1 = EditValor1->text();
    // The hidden edit keeps its text when the user leaves "Entre :", so the old second value is
    // dropped here.
    f.Valor2 = f.CondicaoValor == 2 ? EditValor2->text() : QString();
    f.Ordem = ComboOrdem->currentIndex();
    f.Crescente = CheckCrescente->isChecked();
    return f;
}

void TFormCtrlTranspNF::bbSelecionarClick()
{
    try {
        QVariantList valores;
        // The SQL is built before the list is closed: an exception raised here leaves the previous
        // list open. The call also fills the values that Open needs.
        const QString sql = SQLNotasCtrlTransp(Filtro(), valores);
        QNotas.Close();
        QNotas.SetSQL(sql);
        QNotas.Open(valores);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Qtde de Notas: ")
                                          + QString::number(QNotas.Active() ? QNotas.RecordCount() : 0));
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("0"));
}

void TFormCtrlTranspNF::bbAplicarClick()
{
    if (!QNotas.Active() || QNotas.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há notas para serem alteradas"), tmInformacao);
        return;
    }
    const int motorista = codigo(EditNovoMotorista);
    if (motorista <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o novo motorista para as notas"), tmAdvertencia);
        return;
    }
    // A mark just made may still be in the row's edit buffer; posting puts it in the record before
    // the loop reads the rows.
    if (QNotas.IsEditing())
        QNotas.Post();
    QList<TChaveNota> notas;
    // The field positions are looked up once, and the loop then reads each row by number.
    const int marca = QNotas[u"check"].Index(), num = QNotas[u"nfnum"].Index(), serie = QNotas[u"nfserie"].Index(),
              parceiro = QNotas[u"nfparcod"].Index(), empresa = QNotas[u"nfempparcod"].Index();
    for (int i = 0; i < QNotas.RecordCount(); ++i)
        if (QNotas.RecordValue(i, marca).toString().trimmed() == QLatin1String("X"))
            notas << TChaveNota{QNotas.RecordValue(i, empresa).toInt(), QNotas.RecordValue(i, parceiro).toInt(),
                                QNotas.RecordValue(i, num).toInt(), QNotas.RecordValue(i, serie).toString()};
    if (notas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Marque as notas que terão o motorista alterado."), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja alterar o motorista da(s) nota(s) selecionada(s)?"),
                        tmConfirmacao)
        != mrYes)
        return;
    try {
        // A positive number need not be an existing driver, so the code is checked before anything
        // is written.
        Componentes.ValidarCodigoExistente(EditNovoMotorista);
        AlterarMotoristaNotas(motorista, notas);
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
        return;
    }
    // The rows still show the old driver and their marks, so the list is dropped rather than left
    // open to be applied twice.
    QNotas.Close();
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("0"));
    MostrarMensagem(QStringLiteral("Notas alteradas com sucesso"), tmInformacao);
}

void TFormCtrlTranspNF::tbSairClick()
{
    close();
}

} // namespace tavoren
