#include "Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : TForm(owner) {
  setupUi(this);
  BindEvents();
}

void TForm1::Button1Click(TObject*) {}
void TForm1::Button2Click(TObject*) {}
void TForm1::Button3Click(TObject*) {}
void TForm1::Button4Click(TObject*) {}
void TForm1::Button5Click(TObject*) {}
void TForm1::Button6Click(TObject*) {}
void TForm1::Button7Click(TObject*) {}
void TForm1::Button8Click(TObject*) {}
void TForm1::Button9Click(TObject*) {}
void TForm1::Button17Click(TObject*) {}
void TForm1::Button10Click(TObject*) {}
void TForm1::Button14Click(TObject*) {}
void TForm1::Button16Click(TObject*) {}
void TForm1::Button12Click(TObject*) {}
void TForm1::Button11Click(TObject*) {}
void TForm1::FormCreate(TObject*) {
  Edit1->SetText("0");
}
void TForm1::Button13Click(TObject*) {}
void TForm1::Button15Click(TObject*) {}
