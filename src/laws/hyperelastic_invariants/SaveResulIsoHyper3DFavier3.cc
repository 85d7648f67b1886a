/*
 * Keeps four parameters of the law at an integration point, at t+dt and at t, on top of what the
 * base record stores. Commit, roll-back, printing, saving and restoring first run the base's
 * version, then treat the two vectors. Avec_para(), which looks at para_loi_tdt alone, decides
 * whether there is anything to do for them, so both vectors must be created and released together.
 */
#include "laws/hyperelastic_invariants/SaveResulIsoHyper3DFavier3.h"

#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/Verif.h"

namespace {

const char* const classe_favier3 = "IsoHyper3DFavier3::SaveResulIsoHyper3DFavier3";

}  // namespace

SaveResulIsoHyper3DFavier3::SaveResulIsoHyper3DFavier3(bool avec_para)
{
  // Without avec_para both pointers stay null, which is how the record says that it keeps no
  // parameters.
  if (avec_para)
  {
    para_loi_tdt.Cree(nb_para, -ConstMath::trespetit);
    para_loi_t.Cree(nb_para, -ConstMath::trespetit);
  }
}

Loi_comp_abstraite::SaveResul& SaveResulIsoHyper3DFavier3::operator=(const SaveResul& a)
{
  const auto* s = dynamic_cast<const SaveResulIsoHyper3DFavier3*>(&a);
  KV_VERIF(s != nullptr, "\n erreur, on ne peut affecter qu'un SaveResulIsoHyper3DFavier3 "
                             << "\n " << classe_favier3 << "::operator=(..");
  if (s == this)
    return *this;
  SaveResulHyperD::operator=(a);
  if (s->Avec_para())
  {
    para_loi_tdt.Affecte(*s->para_loi_tdt);
    para_loi_t.Affecte(*s->para_loi_t);
  }
  return *this;
}

void SaveResulIsoHyper3DFavier3::Ecriture_base_info(std::ostream& sort, int cas)
{
  SaveResulHyperD::Ecriture_base_info(sort, cas);
  // The word written first tells the reader whether a vector follows; the values at t are not
  // saved.
  if (Avec_para())
    sort << " avec_para " << *para_loi_tdt;
  else
    sort << " sans_para ";
}

void SaveResulIsoHyper3DFavier3::Lecture_base_info(std::istream& ent, int cas)
{
  SaveResulHyperD::Lecture_base_info(ent, cas);
  std::string mot;
  ent >> mot;
  KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres du point, on attendait sans_para ou avec_para "
                            << "\n " << classe_favier3 << "::Lecture_base_info(..");
  // The point may hold vectors from before the reading, so a record without parameters has to
  // release both.
  if (mot == "sans_para")
  {
    para_loi_tdt.Libere();
    para_loi_t.Libere();
    return;
  }
  para_loi_tdt.Cree(nb_para, -ConstMath::trespetit);
  para_loi_t.Cree(nb_para, -ConstMath::trespetit);
  ent >> *para_loi_tdt;
  // The size comes from the record, so it is checked before para_loi_t takes the values: 3 values
  // read instead of 4 are refused with a message.
  KV_VERIF(para_loi_tdt->Taille() == nb_para, "\n erreur en lecture des parametres du point, on attendait "
                                                  << nb_para << " valeurs et on en a lu " << para_loi_tdt->Taille()
                                                  << "\n " << classe_favier3 << "::Lecture_base_info(..");
  *para_loi_t = *para_loi_tdt;
}

void SaveResulIsoHyper3DFavier3::TdtversT()
{
  SaveResulHyperD::TdtversT();
  if (Avec_para())
    *para_loi_t = *para_loi_tdt;
}

void SaveResulIsoHyper3DFavier3::TversTdt()
{
  SaveResulHyperD::TversTdt();
  if (Avec_para())
    *para_loi_tdt = *para_loi_t;
}

void SaveResulIsoHyper3DFavier3::Affiche() const
{
  SaveResulHyperD::Affiche();
  if (Avec_para())
    std::cout << " avec_para " << *para_loi_tdt;
  else
    std::cout << " sans_para ";
}

void SaveResulIsoHyper3DFavier3::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  SaveResulHyperD::ChBase_des_grandeurs(beta, gamma);
}

void SaveResulIsoHyper3DFavier3::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                                    const Loi_comp_abstraite* loi)
{
  SaveResulHyperD::Complete_SaveResul(bloc, tab_coor, loi);
}
