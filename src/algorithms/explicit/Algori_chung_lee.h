#ifndef ALGORI_CHUNG_LEE_H
#define ALGORI_CHUNG_LEE_H

// Explicit dynamics after Chung and Lee: each step solves the accelerations from the mass
// and the forces of the present state, then advances positions and velocities with the
// accelerations of this step and of the previous one, weighted by beta (1 <= beta <= 28/27
// advised, 28/27 for the optimal damping). Loads, conditions, contact and output of a step
// are those of the central-difference family.

#include <string>
#include <utility>
#include <vector>

#include "algorithms/explicit/AlgoriDynaExpli.h"

class Algori_chung_lee : public AlgoriDynaExpli
{
 public:
  // Reads its parameter (reading mode 0), writes its template (-11), nothing (-12); any
  // other mode stops.
  Algori_chung_lee(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                   const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Copies beta; the working members start empty.
  Algori_chung_lee(const Algori_chung_lee& algo);
  Algori_chung_lee& operator=(const Algori_chung_lee&) = delete;
  ~Algori_chung_lee() override = default;

  Algori* New_idem(const Algori* algo) const override;
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // The time loop: one solve per step.
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  // Writes nothing.
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  // beta, for a full record (cas 1) only.
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  // Reads it back (lire), or the default.
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool lire) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;
  // Step under L / sqrt(4 beta - 3), L the shortest transit time (at 0 for cas 1, at t for 2).
  bool Gestion_pas_de_temps(bool relire_pas, LesMaillages* lesMail, int cas) override;
  // In the records: the positions of the last step's forces, where the elements' state at t
  // was evaluated, that step's position change, whose work the next step counts, and, when a
  // contact moved the nodes at t+dt after the step, those positions, where the next step's
  // forces are evaluated; written only, the change from the positions of the balance to
  // those of t (for a calculation of another kind that restarts from the record). The
  // accelerations of the step before (those of its forces' positions) as gamma_tmoinsdt,
  // read back by this scheme and by Zhai's.
  Etats_pas Etats_pas_precedent(bool a_ecrire) override;
  // Taking over from another scheme: no position change of a step before of its own (its
  // contact search and the work of its first step count none, as a restart from the
  // other's record).
  void Prend_la_suite_d_un_autre_calcul() override
  {
    AlgoriDynaExpli::Prend_la_suite_d_un_autre_calcul();
    delta_X.Zero();
    gamma_t_repris = false;
  }
  // The accelerations of t - dt of the scheme it takes over from, when that one has them:
  // those its first step weighs as the step before's, in place of the accelerations of t.
  void Etats_communs_repris(const std::vector<std::string>& noms) override;
  // The balance of a step is that of its start, where its forces were evaluated: the
  // change of positions from there to the state at t.
  bool Ecart_energies_etat_t(Vecteur& ecart) const override;
  bool Vitesses_a_deux_pas() const override { return true; }
  // Its accelerations of t, which a scheme of another kind taking over solves again.
  void Garde_accelerations_de_t(LesMaillages* lesMail) override;
  void Rend_accelerations_de_t(LesMaillages* lesMail, bool remettre) override;
  // The state reached evaluated for the last output, then the base's ending.
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;

  // Whether the ending evaluated the forces at the positions reached (the last step's
  // written state), so that a stop writes them.
  bool Etat_de_fin_evalue() const override { return fin_evaluee; }

  double Beta() const { return paraTypeCalcul(1); }

 protected:
  // its velocity update from the accelerations of two steps: the stable step under C = nu M
  // is sqrt(1 - nu dt) of the undamped one
  double Part_amortie() const override { return 1.; }
  void Coefficients_du_pas() override;
  // A step's forces are those of its start: at a step whose results are written (or at the
  // end, dernier), the internal and external forces, the points' quantities and the
  // reactions are evaluated at the positions reached, from the committed state at t and
  // without committing anything, so that the next step evaluates the same from the same.
  // The restart record due at the step is written first, with the state the next step
  // starts from.
  void Etat_ecrit_du_pas(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, LesLoisDeComp*,
                         DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, bool dernier) override;
  // The accelerations written are those balancing the state reached: the scheme's own are
  // put back.
  void Apres_sortie_du_pas(LesMaillages* lesMail) override;
  // The files of the end write the accelerations of the state the ending evaluated.
  void Avant_sorties_de_fin(LesMaillages*, LesReferences*, LesCondLim*, LesContacts*) override;
  void Apres_sorties_de_fin(LesMaillages* lesMail) override { Apres_sortie_du_pas(lesMail); }
  double pas_de_temps_carre = 0.;
  double coef_X_gamma_t = 0.;               // 1/2 - beta
  std::vector<std::pair<int, double> > positions_eliminees;  // see LesCondLim::Positions_eliminees
  double coef_V_gamma_tdt = 0.;             // 3/2
  double coef_V_gamma_t = 0.;               // -1/2
  Vecteur acceleration_calculee;            // accelerations solved in the step
  Vecteur gamma_pas_valide;                 // accelerations of the last step committed
  Vecteur gamma_pas_precedent;              // accelerations of t - dt taken over or read
  bool gamma_t_repris = false;              // the next step weighs them as its step before's
  Vecteur X_forces;                         // positions at which the step's forces were evaluated
  Vecteur X_tdt_noeuds, X_t_noeuds;         // the nodes' positions when a record is written
  Vecteur ecart_energies_ecrit;             // Ecart_energies_etat_t when a record is written
  LesMaillages* maillages = nullptr;        // not owned: the meshes of InitAlgorithme
  Vecteur forces_visqueuses_ecrites;       // C V(t+dt) of the state written
  Vecteur accelerations_gardees;            // its accelerations of t while another's pass runs
  int increment_evalue = -1;                // the last step evaluated at its positions reached
  bool evaluation_reussie = false;          // its forces could be evaluated there
  bool fin_evaluee = false;                 // the ending's state is that evaluation
  Vecteur accelerations_du_schema;          // the scheme's accelerations of the step's start
  Vecteur accelerations_ecrites;            // those balancing the state written
  bool accelerations_a_rendre = false;      // the meshes hold the latter until the output is done

 private:
  // beta <= 3/4 has no stability bound: refused, with the caller named; a warning outside
  // [1, 28/27].
  static void Verifie_beta(double beta, const char* appel);
};

#endif
