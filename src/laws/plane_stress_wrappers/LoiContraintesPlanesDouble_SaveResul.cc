// Uniaxial-stress wrapper: the record of one point (width ratio, unknowns of the
// arbitrary-direction route, local frames) over the plane-stress record.

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"

using SaveCP2_ = LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble;

// There is no inner record to wrap here, hence the null pointer given to the base; the body then
// goes straight to the error stop.
SaveCP2_::SaveResul_LoiContraintesPlanesDouble() : SaveResul_LoiContraintesPlanes(nullptr)
{
  KV_ARRET("\n erreur, le constructeur par defaut ne doit pas etre utilise !"
           << "\n LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble::"
              "SaveResul_LoiContraintesPlanesDouble()");
}

SaveCP2_::SaveResul_LoiContraintesPlanesDouble(Loi_comp_abstraite::SaveResul* interne)
  : SaveResul_LoiContraintesPlanes(interne)
{
}

SaveCP2_::SaveResul_LoiContraintesPlanesDouble(const SaveResul_LoiContraintesPlanesDouble& a)
  : SaveResul_LoiContraintesPlanes(a),
    meti_ref_00(a.meti_ref_00),
    meti_ref_t(a.meti_ref_t),
    meti_ref_tdt(a.meti_ref_tdt),
    def_P(a.def_P),
    def_P_t(a.def_P_t),
    bsurb0(a.bsurb0),
    b_tsurb0(a.b_tsurb0)
{
}

// The source comes in through the abstract type: the reference cast throws std::bad_cast when it
// is another kind of record, and this happens before the first write, so this record is then left
// as it was.
Loi_comp_abstraite::SaveResul& SaveCP2_::operator=(const Loi_comp_abstraite::SaveResul& a)
{
  if (&a == this)
    return *this;
  const auto& s = dynamic_cast<const SaveResul_LoiContraintesPlanesDouble&>(a);
  SaveResul_LoiContraintesPlanes::operator=(a);
  meti_ref_00 = s.meti_ref_00;
  meti_ref_t = s.meti_ref_t;
  meti_ref_tdt = s.meti_ref_tdt;
  def_P = s.def_P;
  def_P_t = s.def_P_t;
  bsurb0 = s.bsurb0;
  b_tsurb0 = s.b_tsurb0;
  d_bsurb0 = s.d_bsurb0;
  return *this;
}

// Accepts the step: the values at t+dt become those at t and the width increment restarts from
// zero. meti_ref_00 has a single value and does not move. A new field kept at both times must be
// added here and in TversTdt, which copies the other way.
void SaveCP2_::TdtversT()
{
  SaveResul_LoiContraintesPlanes::TdtversT();
  meti_ref_t = meti_ref_tdt;
  b_tsurb0 = bsurb0;
  def_P_t = def_P;
  d_bsurb0.Zero();
}

void SaveCP2_::TversTdt()
{
  SaveResul_LoiContraintesPlanes::TversTdt();
  meti_ref_tdt = meti_ref_t;
  bsurb0 = b_tsurb0;
  def_P = def_P_t;
  d_bsurb0.Zero();
}

// Only the base part changes: the width ratios are scalars and def_P holds components in the frame
// (V_1, V_2, V_3), so beta and gamma do not apply to them.
void SaveCP2_::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  SaveResul_LoiContraintesPlanes::ChBase_des_grandeurs(beta, gamma);
}

void SaveCP2_::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                  const Loi_comp_abstraite* loi)
{
  // The inner record is completed with the inner law, not with this wrapper; the pointer cast
  // gives null for another kind of law, and the call is then skipped.
  const auto* l = dynamic_cast<const LoiContraintesPlanesDouble*>(loi);
  if (save_resul_interne != nullptr && l != nullptr)
    save_resul_interne->Complete_SaveResul(bloc, tab_coor, l->Loi_associee());
}

double SaveCP2_::Deformation_plastique()
{
  KV_ARRET("\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
           << "\n contrainte plane quelconque "
           << "\n double Loi_comp_abstraite::SaveResul_LoiContraintesPlanesDouble::Deformation_plastique()");
}

void SaveCP2_::Transfert_var_hetb(const SaveResul_LoiContraintesPlanesDouble& a)
{
  bsurb0 = a.bsurb0;
  b_tsurb0 = a.b_tsurb0;
  Transfert_var_h(a);
}

void SaveCP2_::Affectation_metriques_locale(const Deformation::Stmet& m0, const Deformation::Stmet& mt,
                                            const Deformation::Stmet& mtdt)
{
  meti_ref_00 = m0;
  meti_ref_t = mt;
  meti_ref_tdt = mtdt;
}

void SaveCP2_::Affiche() const
{
  std::cout << "\n SaveResul_LoiContraintesPlanesDouble: ";
  SaveResul_LoiContraintesPlanes::Affiche();
  std::cout << "\n b_tsurb0 " << b_tsurb0 << " def_P_t " << def_P_t << " ";
  std::cout << "\n meti_ref_00: " << meti_ref_00 << " meti_ref_t " << meti_ref_t << " meti_ref_tdt "
            << meti_ref_tdt << " ";
  std::cout << "\n -- partie relative a la loi interne: ";
  if (save_resul_interne != nullptr)
    save_resul_interne->Affiche();
  std::cout << "\n .. fin SaveResul_LoiContraintesPlanesDouble:.. \n";
}

void SaveCP2_::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort << "\n S_C_Plane_D  ";
  SaveResul_LoiContraintesPlanes::Ecriture_base_info(sort, cas);
  // Only the values at t are saved. The reader takes these two labels as plain words without
  // comparing them, so the order of the fields is what counts.
  sort << " b_tsurb0 " << b_tsurb0;
  sort << " def_P " << def_P_t;
  if (cas == 1)
  {
    // An empty metric is written as a single word with no data after it: the reader consumes one
    // word in both cases and learns from it whether components follow.
    if (!meti_ref_00.Vide())
      sort << "meti_ref_00 " << meti_ref_00 << " ";
    else
      sort << "meti_ref_00_pas_affectee  ";
    if (!meti_ref_t.Vide())
      sort << "meti_ref_t " << meti_ref_t << " ";
    else
      sort << "meti_ref_t_pas_affectee  ";
  }
  else if (cas != 2)
    KV_ARRET("\n cas non considere !!: cas= "
             << cas << "\n   LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble::Ecriture_base_info(...");
}

void SaveCP2_::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "S_C_Plane_D",
           "\n erreur en lecture du conteneur pour la loi de contrainte plane generique "
               << " \n LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble::Lecture_base_info(..");
  SaveResul_LoiContraintesPlanes::Lecture_base_info(ent, cas);
  ent >> mot >> b_tsurb0;
  // The state at t+dt restarts equal to the one at t: a saved ratio of 0.95 gives bsurb0 =
  // b_tsurb0 = 0.95.
  bsurb0 = b_tsurb0;
  ent >> mot >> def_P_t;
  def_P = def_P_t;
  if (cas == 1)
  {
    // the stream reader fills existing storage
    ent >> mot;
    // With the other word nothing more is read and meti_ref_00 stays as it was.
    if (mot == "meti_ref_00")
    {
      if (meti_ref_00.Vide())
        meti_ref_00 = Deformation::Stmet(3, 3);
      ent >> meti_ref_00;
    }
    ent >> mot;
    if (mot == "meti_ref_t")
    {
      if (meti_ref_t.Vide())
        meti_ref_t = Deformation::Stmet(3, 3);
      ent >> meti_ref_t;
    }
  }
  else if (cas != 2)
    KV_ARRET("\n cas non considere !!: cas= "
             << cas << "\n   LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble::Lecture_base_info (...");
}
