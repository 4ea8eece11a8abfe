/*
 * Shows a dialog that queries a CNPJ and, when the user accepts, writes the result into a party's
 * row. ConsultarCNPJReceita drives it: it opens the dialog with the row's document, waits for it
 * to close and calls ImportarDadosReceita if Confirmado was set. The values travel through the
 * dialog's read-only edits, so the import reads what is on screen. AcaoConsultarCNPJReceita wraps
 * this as a screen action and finds the row through the municipality's lookup.
 */
#include "FormConsultaCNPJReceita2.h"

#include "ConsultaCEP.h"
#include "ConsultaCNPJ.h"
#include "framework/data/EventosTexto.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace tavoren {

namespace {

const char* const kTitulo = "CONSULTA CNPJ RECEITA FEDERAL [v23.09.29.01]";

// A read-only edit of the consultation's result.
TItem Resultado(const char* nome, const char* rotulo, const char* dica)
{
    // The mark is how the constructor collects these edits after the screen is built.
    return Edit(nome, rotulo).SomenteLeitura().Dica(dica).Marca("resultado");
}

} // namespace

TFormConsultaCNPJReceita2::TFormConsultaCNPJReceita2(QWidget* parent)
    : TFormBase(parent)
    , Servicos(ServicosConsulta())
{
    using F = TFormConsultaCNPJReceita2;
    static const TDeclaracaoTela tela{
        Tela("FormConsultaCNPJReceita2", kTitulo).Dimensoes(640, 560),
        Rotulo("PanelTitulo", kTitulo).Alinhamento(Qt::AlignCenter).Estilo("font-weight: bold;"),
        Linha(),
        Painel(""),
          Edit("Edit_CNPJ", "CNPJ (somente números)").Tamanho(18).Em(&F::Edit_CNPJ),
          Comando("bbComsultar", "Consultar").Dica("Consultar CNPJ na Receita Federal").AoClicar(&F::bbComsultarClick)
              .Em(&F::bbComsultar),
        Fim(),
        Linha(),
        // The results, in the order of CamposConsultaCNPJ().
        Painel("").Formulario(),
          Resultado("Edit_Inscricao", "Inscrição", "NÚMERO DE INSCRIÇÃO").Em(&F::Edit_Inscricao),
          Resultado("Edit_Situacao", "Situação", "SITUAÇÃO CADASTRAL").Em(&F::Edit_Situacao),
          Resultado("Edit_DtSituacao", "Dt. Situação", "DATA DA SITUAÇÃO CADASTRAL").Em(&F::Edit_DtSituacao),
          Resultado("Edit_DtAbertura", "Dt. Abertura",
                    "COMPROVANTE DE INSCRIÇÃO E DE SITUAÇÃO CADASTRAL DATA DE ABERTURA").Em(&F::Edit_DtAbertura),
          Resultado("Edit_Nome", "Nome", "NOME EMPRESARIAL").Em(&F::Edit_Nome),
          Resultado("Edit_Fantasia", "Fantasia", "TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)").Em(&F::Edit_Fantasia),
          Resultado("Edit_Endereco", "Endereço", "LOGRADOURO").Em(&F::Edit_Endereco),
          Resultado("Edit_Numero", "Número", "NÚMERO").Em(&F::Edit_Numero),
          Resultado("Edit_Complemento", "Complemento", "COMPLEMENTO").Em(&F::Edit_Complemento),
          Resultado("Edit_Cep", "CEP", "CEP").Em(&F::Edit_Cep),
          Resultado("Edit_Fone", "Telefone", "TELEFONE").Em(&F::Edit_Fone),
          Resultado("Edit_email", "E-mail", "ENDEREÇO ELETRÔNICO").Em(&F::Edit_email),
          Resultado("Edit_Bairro", "Bairro", "BAIRRO/DISTRITO").Em(&F::Edit_Bairro),
          Resultado("Edit_Minicipio", "Município", "MUNICÍPIO").Em(&F::Edit_Minicipio),
          Resultado("Edit_UF", "UF", "UF").Em(&F::Edit_UF),
        Fim(),
        Linha(),
        Painel(""),
          Espaco(),
          Comando("BitBtn1", "Importar dados da Receita").AoClicar(&F::BitBtn1Click).Em(&F::BitBtn1),
        Fim(),
    };
    TConstrutorTela componentes(this);
    componentes.Construir(AreaCliente(), tela);
    // m_resultados[i] has to be the edit for CamposConsultaCNPJ()[i]; there are 15 of each. The
    // cast is unchecked, so the mark belongs on line edits alone.
    for (QWidget* r : componentes.Marcados(QStringLiteral("resultado")))
        m_resultados << static_cast<QLineEdit*>(r);
}

void TFormConsultaCNPJReceita2::bbComsultarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // When this throws, the results of the former query stay in the edits, as they are written
        // after the call returns.
        const QHash<QString, QString> dados = ConsultarCNPJ(Edit_CNPJ->text(), Servicos);
        QApplication::restoreOverrideCursor();
        const QStringList& campos = CamposConsultaCNPJ();
        for (int i = 0; i < campos.size(); ++i) {
            m_resultados[i]->setText(dados.value(campos[i]));
            // Brings the start of a long text into view instead of its end.
            m_resultados[i]->setCursorPosition(0);
        }
    } catch (const std::exception& e) {
        // Restored before the error is shown, so the message does not appear under the wait
        // cursor.
        QApplication::restoreOverrideCursor();
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormConsultaCNPJReceita2::BitBtn1Click()
{
    // Confirmado, and not the modal result, is what ConsultarCNPJReceita tests before importing.
    Confirmado = true;
    SetModalResult(mrOk);
    if (isVisible())
        close();
}

void TFormConsultaCNPJReceita2::FormClose(TCloseAction& Action)
{
    TFormBase::FormClose(Action);
    // The base's choice is overridden: the caller owns the dialog and still reads its edits after
    // ShowModal returns, so closing may hide it but not destroy it.
    Action = TCloseAction::caHide;
}

void ImportarDadosReceita(const TFormConsultaCNPJReceita2& Form, TDataSet& Par, bool NovoCliente,
                          QWidget* MunicipioDescricao, QWidget* MunicipioUf)
{
    // Everything that can fail on the data is read before the party is touched.
    const QString textoAbertura = Form.Edit_DtAbertura->text().trimmed();
    // Stays invalid when the answer has no date; "27/09/2005" is read as day 27, month 9.
    QDate abertura;
    if (!textoAbertura.isEmpty()) {
        abertura = QDate::fromString(textoAbertura, QStringLiteral("dd/MM/yyyy"));
        if (!abertura.isValid())
            throw EConsultaServico(QStringLiteral("A data de abertura \"") + textoAbertura
                                   + QStringLiteral("\" não é uma data válida."));
    }
    // The registry writes the city upper-cased without accents; the register's own name is shown when it is known.
    QString municipio = Form.Edit_Minicipio->text();
    QString uf = Form.Edit_UF->text();
    const int codigoMunicipio = CodigoMunicipioPorNome(municipio, uf);
    // Without a known code the registry's own spelling goes to the description edits.
    if (codigoMunicipio > 0) {
        const QStringList registrado = Lookups::Municipio.Descricoes(codigoMunicipio);
        municipio = registrado.value(0);
        uf = registrado.value(1);
    }
    // The registry may list several numbers ("(11) 3333-4444/ (11) 5555-6666"): the first one is the party's.
    const QString fone = ExtrairDigitos(Form.Edit_Fone->text().section(u'/', 0, 0));
    const QString rua = (Form.Edit_Endereco->text() + u' ' + Form.Edit_Numero->text() + u' '
                         + Form.Edit_Complemento->text())
                            .trimmed();

    if (!Par.IsEditing())
        Par.Edit();
    // An existing party keeps its own document. A new one takes the queried number before the
    // other columns, because setting it may end the editing.
    if (NovoCliente) {
        Par.FieldByName(QStringLiteral("parcnpjcpf")).SetAsString(ExtrairDigitos(Form.Edit_Inscricao->text()));
        // The document's check may have refused the row or moved to an existing party: nothing more to write.
        if (!Par.IsEditing())
            return;
    }
    Par.FieldByName(QStringLiteral("pardes")).SetAsString(Form.Edit_Nome->text());
    Par.FieldByName(QStringLiteral("parfan")).SetAsString(Form.Edit_Fantasia->text());
    Par.FieldByName(QStringLiteral("parrua")).SetAsString(rua);
    // The first two digits are the area code: "(11) 3333-4444" arrives here as 1133334444 and
    // splits into 11 and 33334444. Without a number both columns get empty text.
    Par.FieldByName(QStringLiteral("pardddfone")).SetAsString(fone.left(2));
    Par.FieldByName(QStringLiteral("parfone")).SetAsString(fone.mid(2));
    Par.FieldByName(QStringLiteral("paremail")).SetAsString(Form.Edit_email->text());
    Par.FieldByName(QStringLiteral("parcep")).SetAsString(ExtrairDigitos(Form.Edit_Cep->text()));
    Par.FieldByName(QStringLiteral("parbai")).SetAsString(Form.Edit_Bairro->text());
    // Either description edit may be null; the row is filled all the same.
    if (MunicipioDescricao)
        DefinirTextoControle(MunicipioDescricao, municipio);
    if (MunicipioUf)
        DefinirTextoControle(MunicipioUf, uf);
    // Written even when it is 0, so a municipality from before the import does not remain beside
    // the new address.
    Par.FieldByName(QStringLiteral("parmuncod")).SetAsInteger(codigoMunicipio);
    Par.FieldByName(QStringLiteral("parpaiscod")).SetAsInteger(1058);
    // No date in the answer leaves the row's earlier one in place.
    if (abertura.isValid())
        Par.FieldByName(QStringLiteral("par_dt_abertura_sefaz")).SetAsDate(abertura);
}

bool ConsultarCNPJReceita(TDataSet& Par, bool NovoCliente, QWidget* MunicipioDescricao, QWidget* MunicipioUf)
{
    TField& documento = Par.FieldByName(QStringLiteral("parcnpjcpf"));
    // Returns the focus to the document's control on each way out: cancel, import or exception.
    // Declared before the dialog, it is destroyed after it, so the focus moves once the dialog is
    // gone.
    struct Foco {
        TField& campo;
        ~Foco() { campo.FocusControl(); }
    } foco{documento};
    auto form = std::make_unique<TFormConsultaCNPJReceita2>();
    form->Edit_CNPJ->setText(ExtrairDigitos(documento.AsString()));
    form->raise();
    form->ShowModal();
    if (!form->Confirmado)
        return false;
    ImportarDadosReceita(*form, Par, NovoCliente, MunicipioDescricao, MunicipioUf);
    return true;
}

TAcaoItem AcaoConsultarCNPJReceita()
{
    return [](QObject* tela, QWidget*) {
        const TConstrutorTela* componentes = TConstrutorTela::Da(tela);
        // The lookup bound to parmuncod gives both the party's dataset and the description edits;
        // on a screen without it the action does nothing.
        const auto* municipio = componentes ? componentes->LookupDoCampo(QStringLiteral("parmuncod")) : nullptr;
        auto* edit = municipio ? qobject_cast<TDBEdit*>(municipio->codigo) : nullptr;
        TDataSet* par = edit && edit->DataSource() ? edit->DataSource()->DataSet() : nullptr;
        if (!par)
            return;
        try {
            // Inserting means a new party, so the document is overwritten in that state alone.
            // value(i) gives null for a missing description edit, which the import accepts.
            ConsultarCNPJReceita(*par, par->State() == TDataSetState::dsInsert, municipio->descricoes.value(0),
                                 municipio->descricoes.value(1));
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(tela, e);
        }
    };
}

} // namespace tavoren
