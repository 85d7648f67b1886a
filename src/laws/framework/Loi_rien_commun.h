#ifndef LOI_RIEN_COMMUN_H
#define LOI_RIEN_COMMUN_H

// What the null mechanical laws share: a law that computes nothing and reads nothing but
// the common tail of a law's block. It leaves the stress, tangent, energies and moduli it
// is given as they are; the mechanical elements recognise these laws (Loi_rien) and leave
// out the point's contributions. The four concrete laws differ only by their identifier,
// dimension, texts and thickness ratio.

#include "laws/framework/Loi_comp_abstraite.h"

class Loi_rien_commun : public Loi_comp_abstraite
{
 public:
  // nom_classe, ligne_affichage and nom_restart are string literals (never freed).
  Loi_rien_commun(Enum_comp id, int dimension_loi, const char* nom_classe, const char* ligne_affichage,
                  const char* nom_restart, double hsurh0);
  Loi_rien_commun(const Loi_rien_commun& a) = default;

  // Only the optional common tail, from the current record (nothing is consumed when it
  // holds neither keyword).
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  // The title line of the law, then the common block.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override { return LoiAbstraiteGeneral::TestComplet(); }
  // The display line, then the common data.
  void Affiche() const override;
  // Case 1: the restart name (read back as one word, whatever it holds); then the common
  // data.
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  double Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*) override { return 0.; }
  double HsurH0(SaveResul*) const override { return hsurh0; }
  // Nothing is computed: the arguments are left as given.
  void Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement&, TenseurBB&, TenseurHH&, BaseB&, BaseH&, TenseurBB&,
                      TenseurBB&, TenseurBB&, TenseurHH&, Tableau<TenseurBB*>&, double&, double&, TenseurHH&,
                      EnergieMeca&, const EnergieMeca&, double&, double&, const Met_abstraite::Expli_t_tdt&) override
  {
  }
  void Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement&, BaseB&, TenseurBB&, TenseurHH&, BaseB&,
                           Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB&, Tableau<TenseurBB*>&, TenseurBB&,
                           TenseurBB&, TenseurHH&, Tableau<TenseurBB*>&, Tableau<TenseurHH*>&, double&, double&,
                           Vecteur&, TenseurHH&, Tableau<TenseurHH*>&, EnergieMeca&, const EnergieMeca&, double&,
                           double&, const Met_abstraite::Impli&) override
  {
  }
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

 private:
  const char* nom_classe;       // class name, in the command-file template
  const char* ligne_affichage;  // display line
  const char* nom_restart;      // name written in the restart file (case 1)
  double hsurh0;                // thickness ratio answered
};

#endif
